// Position, rotation and scale of a GameObject relative to its parent.
// UI objects carry a RectTransform; their local position is then derived from its anchors
// and anchored position, so a resized parent keeps every element where its anchors put it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

class GameObject;
class RectTransform;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }

    Vec3 localPosition() const;
    void SetLocalPosition(Vec3 p);
    Quat localRotation() const { return localRotation_; }
    void SetLocalRotation(Quat q) {
        localRotation_ = q;
        ++changes_;
    }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        ++changes_;
    }

    Vec3 position() const;
    void SetPosition(Vec3 world);
    Quat rotation() const;
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * Vec3::Forward(); }
    Vec3 right() const { return rotation() * Vec3::Right(); }
    Vec3 up() const { return rotation() * Vec3::Up(); }

    Vec3 TransformPoint(Vec3 local) const;
    // Along an axis where this transform or an ancestor has zero scale, the answer is 0.
    Vec3 InverseTransformPoint(Vec3 world) const;
    void Translate(Vec3 delta) { SetPosition(position() + delta); }
    void LookAt(Vec3 worldTarget);

    Transform* parent() const { return parent_; }
    // Keeps the world position when worldPositionStays (rotation and scale are kept local).
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(index); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetAsLastSibling();
    // A child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    RectTransform* rect() const { return rect_; }
    // Rises with every change to the local position, rotation or scale set on this transform
    // (not a RectTransform's, which also follow the parent's size): equal counts, same values.
    std::uint32_t localChanges() const { return changes_; }

private:
    friend class GameObject;
    friend class RectTransform;
    friend class World;

    // `world` in this transform's space; along flat (zero-scale) axes, where any point would
    // do, the coordinate of `keep`.
    Vec3 ToLocal(Vec3 world, Vec3 keep) const;

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    RectTransform* rect_ = nullptr;
    std::uint32_t changes_ = 0;
};

}  // namespace engine
