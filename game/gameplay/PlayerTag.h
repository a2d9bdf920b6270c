// Every trigger, scoring object and camera of the game's own reacts to the player's vehicle
// only: the object tagged "Player", whose colliders may sit on its child objects.
#pragma once

#include "engine/GameObject.h"
#include "physics/Collider.h"
#include "physics/Rigidbody.h"

namespace game {

inline constexpr const char* kPlayerTag = "Player";

inline bool IsPlayer(const physics::Collider& collider) {
    if (collider.gameObject().CompareTag(kPlayerTag)) return true;
    const physics::Rigidbody* body = collider.attachedRigidbody();
    return body && body->gameObject().CompareTag(kPlayerTag);
}

}  // namespace game
