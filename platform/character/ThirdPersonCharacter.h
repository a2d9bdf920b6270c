// A character that walks, turns and jumps on a CharacterController: whoever controls it (a
// player's input, a script) sets `move` and calls Jump(); the character turns towards the way
// it is moving, speeds up to runSpeed at a full push, falls under the physics world's gravity
// and jumps from the ground only. Its speed and state are there for an animator to follow.
//
//     auto& walker = rider.AddComponent<character::ThirdPersonCharacter>();  // brings the controller
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace character {

class CharacterController;

class ThirdPersonCharacter : public engine::Component {
public:
    float runSpeed = 4.5f;      // metres per second at a full push
    float acceleration = 18;    // metres per second, per second, towards the speed asked for
    float turnSpeed = 540;      // degrees per second towards the way of the move
    float jumpSpeed = 5.0f;     // metres per second up at take-off
    float gravityScale = 1.5f;  // a snappier fall than a stone's, as walkers in games have

    // World-space direction on the ground (y ignored), length 0 to 1: how hard to move there.
    engine::Vec2 move;
    // Takes off at the next step when on the ground; otherwise does nothing.
    void Jump() { jumpRequested_ = true; }
    // Puts the character somewhere else, standing still.
    void Teleport(engine::Vec3 position, engine::Quat rotation);

    float forwardSpeed() const;  // metres per second along the ground, as really moved
    bool isGrounded() const;
    float verticalSpeed() const { return verticalSpeed_; }
    CharacterController& controller() const { return *controller_; }

    const engine::MethodTable& Methods() const override;

protected:
    void OnAttached() override;
    void Update() override;
    void OnDisable() override;

private:
    CharacterController* controller_ = nullptr;
    engine::Vec3 velocity_;  // along the ground
    float verticalSpeed_ = 0;
    float movedSpeed_ = 0;
    bool jumpRequested_ = false;
};

}  // namespace character
