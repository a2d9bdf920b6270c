// The Bullet objects behind the physics components, for code that drives Bullet itself (the
// vehicle's raycast vehicle). Everything else goes through the components and PhysicsWorld.
//
// A btRigidBody stays the same object from the first time its Rigidbody is enabled until the
// component is destroyed; it is only in the Bullet world while the Rigidbody is enabled on an
// active object. Actions and constraints added to the Bullet world must be removed before
// their body's component is destroyed (in the owner's OnDisable or OnDestroy).
#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "physics/Layers.h"

namespace physics {

class Collider;
class PhysicsWorld;
class Rigidbody;

btDiscreteDynamicsWorld& BulletWorld(PhysicsWorld& world);
// Null until the Rigidbody has been enabled once.
btRigidBody* BulletBody(Rigidbody& rigidbody);

// The components behind a Bullet object (`part` is a compound child index, -1 for the first).
Collider* ColliderOf(const btCollisionObject* object, int part = -1);
Rigidbody* RigidbodyOf(const btCollisionObject* object);

// Wheel rays for btRaycastVehicle: the nearest solid collider on `layers`, never a trigger
// and never the vehicle's own body. (Bullet's own raycaster stops at trigger volumes.)
class VehicleRaycaster : public btVehicleRaycaster {
public:
    VehicleRaycaster(PhysicsWorld& world, Rigidbody& vehicle, LayerMask layers = kDefaultRaycastLayers);
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;

private:
    btDiscreteDynamicsWorld& world_;
    Rigidbody& vehicle_;
    LayerMask layers_;
};

}  // namespace physics
