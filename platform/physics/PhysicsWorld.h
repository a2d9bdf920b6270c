// The physics world: one Bullet world for the loaded scenes, stepped inside the engine's fixed
// steps. Bodies join and leave it with their components, so a scene load takes its bodies
// away and the objects that survive loads keep theirs.
//
// Each engine fixed step (fixedDeltaTime, 0.02 s by default) runs `substeps` internal steps
// of equal length (2 by default: 100 Hz keeps a bike's stiff suspension and small wheels
// stable at speed, and halves how far a fast body moves between contact checks). Trigger and
// collision events found during the internal steps are kept and delivered after the last one.
// Between steps, what is drawn is interpolated between the last two poses of each body.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Engine.h"
#include "engine/Math.h"
#include "physics/Collision.h"
#include "physics/Layers.h"

class btDiscreteDynamicsWorld;

namespace physics {

class Collider;
class PhysicsWorld;
class Rigidbody;

namespace detail {
struct WorldState;
}

btDiscreteDynamicsWorld& BulletWorld(PhysicsWorld& world);

class PhysicsWorld : public engine::EngineSystem {
public:
    using SubscriptionId = std::uint64_t;

    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running engine's physics world (created on first use).
    static PhysicsWorld& Get();

    void SetGravity(engine::Vec3 gravity);
    engine::Vec3 gravity() const;
    // A dynamic body whose centre falls below this height is stopped and reported.
    void SetKillHeight(float y);
    float killHeight() const;
    void SetSubsteps(int substeps);  // 1..16
    int substeps() const;
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // The nearest collider along the ray. Triggers are skipped unless asked for.
    std::optional<RaycastHit> Raycast(engine::Vec3 origin, engine::Vec3 direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      LayerMask layerMask = kDefaultRaycastLayers,
                                      QueryTriggers triggers = QueryTriggers::Ignore);
    // The first collider a sphere of `radius` moving along the ray touches; distance is how far
    // its centre travelled.
    std::optional<RaycastHit> SphereCast(engine::Vec3 origin, float radius, engine::Vec3 direction,
                                         float maxDistance = std::numeric_limits<float>::infinity(),
                                         LayerMask layerMask = kDefaultRaycastLayers,
                                         QueryTriggers triggers = QueryTriggers::Ignore);
    // Every collider overlapping the sphere, in a stable order.
    std::vector<Collider*> OverlapSphere(engine::Vec3 center, float radius, LayerMask layerMask = kAllLayers,
                                         QueryTriggers triggers = QueryTriggers::Ignore);

    // Called after the step in which a dynamic body fell below the kill height.
    SubscriptionId SubscribeFellOutOfWorld(std::function<void(Rigidbody&)> handler);
    void UnsubscribeFellOutOfWorld(SubscriptionId id);

    // Called before each internal step with its length (a vehicle's own update at the physics
    // rate); Bullet actions can also be added to the Bullet world directly (BulletAccess.h).
    SubscriptionId AddStepCallback(std::function<void(float)> callback);
    void RemoveStepCallback(SubscriptionId id);

    // Brings the bodies up to their objects' transforms now, instead of at the next step
    // (queries otherwise see the poses of the last step).
    void SyncTransforms();

    void FixedStep(float dt) override;
    void AfterRoutines() override;
    int order() const override { return -100; }

private:
    friend class Collider;
    friend class Rigidbody;
    friend btDiscreteDynamicsWorld& BulletWorld(PhysicsWorld& world);

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Forget(Collider& collider);
    void Changed(Collider& collider);
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Forget(Rigidbody& body);
    void Changed(Rigidbody& body);

    std::unique_ptr<detail::WorldState> state_;
};

}  // namespace physics
