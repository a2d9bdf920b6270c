// The base of every collider. A collider on an object under an enabled Rigidbody (the nearest
// one up the hierarchy) is part of that body; any other collider is static. A trigger collider
// does not push anything: it reports OnTriggerEnter and OnTriggerExit to both objects.
// Switching the component off (SetEnabled(false), or deactivating its object) takes it out of
// the simulation; no exit is reported for what it was touching, and switching it back on over
// the same collider reports no new enter.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Math.h"
#include "physics/Layers.h"

namespace physics {

class PhysicsWorld;
class Rigidbody;

namespace detail {
struct WorldState;
struct ColliderEntry;
struct ShapeData;
}  // namespace detail

class Collider : public engine::Component {
public:
    ~Collider() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    int layer() const { return layer_; }
    void SetLayer(int layer);  // 0..31; others are refused with an error
    // The shape's centre in the object's local space.
    engine::Vec3 center() const { return center_; }
    void SetCenter(engine::Vec3 center);

    // The rigidbody this collider belongs to, or null for a static collider.
    Rigidbody* attachedRigidbody() const;
    // The tag of its object, as a trigger handler checks for "Player".
    bool CompareTag(std::string_view tag) const;
    // Enabled, on an active object, and known to the physics world.
    bool inSimulation() const;

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Subclasses call this when their shape's dimensions change.
    void ShapeChanged();
    // The centre given to a constructor, before the collider has an object.
    void InitCenter(engine::Vec3 center);

private:
    friend class PhysicsWorld;
    friend struct detail::WorldState;

    // The Bullet shape at the given absolute scale of the object.
    virtual detail::ShapeData BuildShape(engine::Vec3 scale) const = 0;

    detail::ColliderEntry* entry_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    engine::Vec3 center_;
    int layer_ = kDefaultLayer;
    bool isTrigger_ = false;
};

}  // namespace physics
