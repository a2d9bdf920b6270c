/*
 * Links the physics components to the Bullet objects behind them through the entry records that
 * both resolve to. For a wheel, castRay runs Bullet's ray test with a WheelRay callback:
 * needsCollision picks the objects to test, addSingleResult judges each hit on them, and the
 * nearest accepted hit stays in the callback until castRay copies it into the vehicle's result.
 */
#include "physics/BulletAccess.h"

#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "physics/WorldState.h"

namespace physics {
namespace {

class WheelRay : public btCollisionWorld::RayResultCallback {
public:
    WheelRay(const btCollisionObject* self, LayerMask layers) : self_(self), layers_(layers) {}
    // Takes the place of Bullet's group and mask test. Layers wait for addSingleResult, because
    // one body can hold colliders on several layers.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self_ && object->hasContactResponse();
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        const int part = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        const detail::ColliderEntry* c = detail::ResolveCollider(r.m_collisionObject, part);
        // Handing back the unchanged fraction leaves the ray at its length, so solid ground behind
        // a trigger is still found. An object without an entry passes as solid.
        if (c && (!c->live || c->trigger || !(c->layerBit & layers_))) return m_closestHitFraction;
        if (r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }

    btVector3 normal;

private:
    const btCollisionObject* self_;
    LayerMask layers_;
};

}  // namespace

btDiscreteDynamicsWorld& BulletWorld(PhysicsWorld& world) { return world.state_->world; }

btRigidBody* BulletBody(Rigidbody& rigidbody) { return rigidbody.entry_ ? rigidbody.entry_->body.get() : nullptr; }

Collider* ColliderOf(const btCollisionObject* object, int part) {
    detail::ColliderEntry* entry = detail::ResolveCollider(object, part);
    return entry ? entry->collider : nullptr;
}

Rigidbody* RigidbodyOf(const btCollisionObject* object) {
    detail::BodyEntry* entry = detail::ResolveBody(object);
    return entry ? entry->rigidbody : nullptr;
}

VehicleRaycaster::VehicleRaycaster(PhysicsWorld& world, Rigidbody& vehicle, LayerMask layers)
    : world_(BulletWorld(world)), vehicle_(vehicle), layers_(layers) {}

void* VehicleRaycaster::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    WheelRay ray(BulletBody(vehicle_), layers_);
    world_.rayTest(from, to, ray);
    if (!ray.hasHit()) return nullptr;
    // A ray from height 1 to height 0 with fraction 0.25 hits at height 0.75.
    result.m_hitPointInWorld = from.lerp(to, ray.m_closestHitFraction);
    result.m_hitNormalInWorld = ray.normal.normalized();
    result.m_distFraction = ray.m_closestHitFraction;
    return const_cast<btCollisionObject*>(ray.m_collisionObject);
}

}  // namespace physics
