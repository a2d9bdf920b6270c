/*
 * Seats this object on the player's vehicle, retrying each LateUpdate until a seat is found under
 * either path, then stops looking.
 */
#include "gameplay/RiderMount.h"

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace game {

void RiderMount::LateUpdate() {
    if (mounted_) return;
    engine::GameObject* vehicle = engine::GameObject::FindWithTag("Player");
    engine::Transform* seat = vehicle ? vehicle->transform().Find("Model/RiderSeat") : nullptr;
    if (!seat && vehicle) seat = vehicle->transform().Find("RiderSeat");
    if (!seat) return;
    // The parent is set first, since the zero position and rotation are relative to the seat.
    transform().SetParent(seat, false);
    transform().SetLocalPosition({});
    transform().SetLocalRotation(engine::Quat{});
    mounted_ = true;
}

}  // namespace game
