/*
 * Both structs reach the object or body through `collider`, which must be set before these calls.
 */
#include "physics/Collision.h"

#include "physics/Collider.h"

namespace physics {

engine::GameObject& Collision::gameObject() const { return collider->gameObject(); }

Rigidbody* RaycastHit::rigidbody() const { return collider->attachedRigidbody(); }

engine::GameObject& RaycastHit::gameObject() const { return collider->gameObject(); }

}  // namespace physics
