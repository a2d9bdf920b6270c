// What the physics events and queries hand to the game.
#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

namespace physics {

class Collider;
class Rigidbody;

struct ContactPoint {
    engine::Vec3 point;
    engine::Vec3 normal;     // from the other collider towards this one
    float separation = 0;    // negative while the shapes overlap
};

// Passed to OnCollisionEnter of each side, described from that side.
struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // the other collider's rigidbody, null for a static one
    std::vector<ContactPoint> contacts;
    engine::Vec3 impulse;            // the impulse that resolved the contact, pushing this side
    engine::Vec3 relativeVelocity;   // the other's velocity minus this one's

    engine::GameObject& gameObject() const;  // the other collider's object
};

struct RaycastHit {
    engine::Vec3 point;
    engine::Vec3 normal;
    float distance = 0;
    Collider* collider = nullptr;

    Rigidbody* rigidbody() const;
    engine::GameObject& gameObject() const;
};

}  // namespace physics
