// Position, rotation and scale of a GameObject relative to its parent.
// UI objects carry a RectTransform; their local position is then derived from its anchors
// and anchored position, so a resized parent keeps every element where its anchors put it.
//
// The world position, rotation and scale are kept once worked out, until a local change here or
// above, or a new parent, marks this transform and everything below it stale: a static prop is
// composed once, not in every frame's drawing and every physics step. They are worked out exactly
// as the composition through the ancestors always was (the position point by point up the chain,
// the rotation and scale from the parent's), so every result is the same float for float. A
// RectTransform and everything below one are composed on every read instead: its local position
// follows fields (anchors, sizes) the layout code sets without telling the transform.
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
        MarkWorldDirty();
    }
    Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        MarkWorldDirty();
    }

    Vec3 position() const {
        if (followsLayout_) return ComposedPosition();
        if (worldDirty_) RefreshWorld();
        return worldPosition_;
    }
    void SetPosition(Vec3 world);
    Quat rotation() const {
        if (followsLayout_) return ComposedRotation();
        if (worldDirty_) RefreshWorld();
        return worldRotation_;
    }
    void SetRotation(Quat world);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
    Vec3 lossyScale() const {
        if (followsLayout_) return ComposedScale();
        if (worldDirty_) RefreshWorld();
        return worldScale_;
    }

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
    // True for a RectTransform's transform and every one below it: their world values are
    // composed on every read, and worldChanges() does not follow them.
    bool followsLayout() const { return followsLayout_; }
    // Rises whenever the world position, rotation or scale may have changed since they were
    // last read (a local change here or above, a new parent); equal counts between two reads,
    // same world values. Not kept where followsLayout().
    std::uint32_t worldChanges() const { return worldChanges_; }

private:
    friend class GameObject;
    friend class RectTransform;
    friend class World;

    // `world` in this transform's space; along flat (zero-scale) axes, where any point would
    // do, the coordinate of `keep`.
    Vec3 ToLocal(Vec3 world, Vec3 keep) const;

    // Marks this transform and everything below it stale. A stale transform's descendants are
    // all stale (a fresh one's ancestors all fresh), so the walk stops at one already marked.
    void MarkWorldDirty();
    void RefreshWorld() const;
    // On the way out of the world: leaves the parent's children (the last of them in constant
    // time, as a destroyed object's children go) without joining the scene's roots.
    void LeaveParentForGood();
    // Takes followsLayout() from the RectTransform here and the parent, for this whole subtree.
    void UpdateLayoutFlag();
    Vec3 ComposedPosition() const;
    Quat ComposedRotation() const;
    Vec3 ComposedScale() const;

    // First what a frame reads of every mesh (with its object's flags just before the transform),
    // so a walk over thousands of them touches one cache line of each where it can.
    mutable bool worldDirty_ = true;
    bool followsLayout_ = false;
    std::uint32_t worldChanges_ = 0;
    mutable Vec3 worldPosition_{};
    mutable Vec3 worldScale_{1, 1, 1};
    mutable Quat worldRotation_{};
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
    RectTransform* rect_ = nullptr;
};

}  // namespace engine
