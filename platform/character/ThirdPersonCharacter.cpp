/*
 * Each Update turns `move` into a wished ground velocity, swings the heading towards it, brings
 * velocity_ closer within the acceleration limit, adds the vertical speed and hands the controller
 * one combined motion. The motion the controller reports back gives movedSpeed_ and corrects the
 * vertical speed. OnAttached finds or adds the controller, and the other methods use it without a
 * check, so it must run first.
 */
#include "character/ThirdPersonCharacter.h"

#include <algorithm>
#include <cmath>

#include "character/CharacterController.h"
#include "character/Heading.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "physics/PhysicsWorld.h"

namespace character {

using engine::Vec3;

const engine::MethodTable& ThirdPersonCharacter::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("Jump", &ThirdPersonCharacter::Jump),
    }};
    return table;
}

void ThirdPersonCharacter::OnAttached() {
    controller_ = gameObject().GetComponent<CharacterController>();
    if (!controller_) controller_ = &gameObject().AddComponent<CharacterController>();
}

float ThirdPersonCharacter::forwardSpeed() const { return movedSpeed_; }
bool ThirdPersonCharacter::isGrounded() const { return controller_->isGrounded(); }

void ThirdPersonCharacter::Update() {
    const float dt = engine::Time::deltaTime();
    if (dt <= 0) return;  // paused

    Vec3 wish{move.x, 0, move.y};
    const float push = std::min(1.0f, wish.Length());
    if (!std::isfinite(push)) {
        wish = {};
    } else if (push > 0) {
        wish = wish.Normalized() * (push * runSpeed);
        // The heading is measured from +z towards +x, so a move of (1, 0) gives 90 degrees.
        const float target = std::atan2(wish.x, wish.z) * engine::kRadToDeg;
        const float heading = transform().eulerAngles().y;
        // At 540 degrees per second and a dt of 1/60 s, one step turns 9 degrees at most.
        const float turn = std::clamp(DeltaAngle(heading, target), -turnSpeed * dt, turnSpeed * dt);
        transform().SetEulerAngles({0, heading + turn, 0});
    }
    const Vec3 change = wish - velocity_;
    const float most = acceleration * dt;
    // Taking the wish itself once it is within reach avoids overshooting it and swinging back and
    // forth.
    velocity_ = change.Length() <= most ? wish : velocity_ + change.Normalized() * most;

    const float gravity = physics::PhysicsWorld::Get().gravity().y * gravityScale;
    if (controller_->isGrounded()) {
        // A little push down keeps the feet on the ground over bumps and down slopes.
        verticalSpeed_ = jumpRequested_ ? jumpSpeed : std::min(verticalSpeed_, -1.0f);
    }
    // Cleared in the air as well, so an early press is not saved up for the landing.
    jumpRequested_ = false;
    verticalSpeed_ += gravity * dt;

    const float rising = verticalSpeed_;
    controller_->Move({velocity_.x * dt, verticalSpeed_ * dt, velocity_.z * dt});
    const Vec3 moved = controller_->lastMotion();
    movedSpeed_ = Vec3{moved.x, 0, moved.z}.Length() / dt;
    // A head against a ceiling stops the rise; a landing stops the fall.
    if (rising > 0 && moved.y < rising * dt * 0.5f) verticalSpeed_ = 0;
    if (controller_->isGrounded() && verticalSpeed_ < 0) verticalSpeed_ = -1.0f;
}

void ThirdPersonCharacter::Teleport(Vec3 position, engine::Quat rotation) {
    controller_->Teleport(position, rotation);
    velocity_ = {};
    verticalSpeed_ = 0;
    movedSpeed_ = 0;
}

void ThirdPersonCharacter::OnDisable() {
    velocity_ = {};
    verticalSpeed_ = 0;
    movedSpeed_ = 0;
    jumpRequested_ = false;
}

}  // namespace character
