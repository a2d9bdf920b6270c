// What the physics world keeps for each collider and rigidbody. Every Bullet object's user
// pointer points at one of these entries (its `kind` says which), so a contact or a query hit
// maps back to its component.
#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "physics/BulletConvert.h"
#include "physics/Layers.h"
#include "physics/TransformWatch.h"

namespace physics {
class Collider;
class Rigidbody;
}  // namespace physics

namespace physics::detail {

struct BulletUser {
    enum class Kind : std::uint8_t { Collider, Body };
    explicit BulletUser(Kind k) : kind(k) {}
    Kind kind;
};

// A collider's Bullet shape and the storage it points into.
struct ShapeData {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btTriangleMesh> mesh;  // what a mesh shape points into

    ShapeData() = default;
    ShapeData(std::unique_ptr<btCollisionShape> s, std::unique_ptr<btTriangleMesh> m)
        : shape(std::move(s)), mesh(std::move(m)) {}
    ShapeData(ShapeData&&) = default;
    ShapeData& operator=(ShapeData&& o) noexcept {
        shape = std::move(o.shape);  // the old shape goes before the triangles it points into
        mesh = std::move(o.mesh);
        return *this;
    }
    ~ShapeData() { shape.reset(); }
};

struct BodyEntry;

struct ColliderEntry : BulletUser {
    ColliderEntry(Collider& c, std::uint64_t id_);

    // First what each step reads of every collider, so an unmoved one costs one cache line.
    bool objectInWorld = false;
    const engine::Transform* transform;   // the collider's, for the step's look at it
    TransformWatch watch;                 // whether `object` may need moving
    Collider* collider;
    engine::Handle<Collider> handle;
    std::uint64_t id;
    ShapeData shape;
    engine::Vec3 shapeScale;
    BodyEntry* body = nullptr;            // the rigidbody it belongs to, if any
    std::unique_ptr<btRigidBody> object;  // its own object: static colliders and triggers
    bool live = false;                    // enabled and in the simulation
    bool dirty = true;                    // shape or attachment to be rebuilt
    bool trigger = false;
    // A trigger moved by its transform since it was built, with no body to carry it (a walker's):
    // kept as a kinematic object, which stays in the broad phase's moving set, instead of a
    // static one taken out of the static set and put back at every move.
    bool moving = false;
    LayerMask layerBit = 1;
    Pose pose;                            // last pose given to `object`
    bool badPoseReported = false;
};

struct BodyEntry : BulletUser {
    BodyEntry(Rigidbody& r, std::uint64_t id_);

    Rigidbody* rigidbody;
    engine::Handle<Rigidbody> handle;
    std::uint64_t id;
    btEmptyShape empty;
    btCompoundShape compound;
    std::unique_ptr<btRigidBody> body;
    std::vector<ColliderEntry*> parts;    // in the order of the compound's children
    LayerMask layers = 0;                 // union of the parts' layers
    engine::Vec3 comOffset;               // centre of mass from the origin, object frame, scaled
    bool inWorld = false;
    bool live = false;
    bool dirty = true;
    bool simulatedBefore = false;         // keeps its simulated pose through a rebuild
    bool fellOut = false;
    bool dynamicInWorld = false;
    bool keepAwake = false;               // someone set Bullet's DISABLE_DEACTIVATION on it
    bool badPoseReported = false;
    btVector3 linearBefore{0, 0, 0};      // velocities before the internal step, for contacts
    btVector3 angularBefore{0, 0, 0};
    Pose previous, current;               // the last two stepped object poses
    Pose written;                         // what the transform read after the last write
};

inline const BulletUser* UserOf(const btCollisionObject* object) {
    return object ? static_cast<const BulletUser*>(object->getUserPointer()) : nullptr;
}

// The collider a contact or hit on `object` refers to (`part` is the compound child index).
ColliderEntry* ResolveCollider(const btCollisionObject* object, int part);
BodyEntry* ResolveBody(const btCollisionObject* object);

}  // namespace physics::detail
