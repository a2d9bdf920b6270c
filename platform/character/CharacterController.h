// A walking body for characters: an upright capsule moved by kinematic sweeps through the
// physics world rather than pushed by forces. A move slides along walls, climbs steps up to
// `stepOffset`, follows the ground down steps and slopes, and stands only on ground no steeper
// than `slopeLimit`; what is steeper is a wall. Trigger volumes are walked through, and report
// their enter and exit as for any body, since the capsule rides on a kinematic Rigidbody.
//
// The object's origin is the character's feet. Adding the controller adds its CapsuleCollider
// and kinematic Rigidbody:
//     auto& controller = rider.AddComponent<character::CharacterController>();
//     controller.SetSize(0.35f, 1.8f);
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "physics/Layers.h"

namespace physics {
class CapsuleCollider;
class Rigidbody;
}  // namespace physics

namespace character {

class CharacterController : public engine::Component {
public:
    float stepOffset = 0.35f;  // metres: the highest step walked up without a jump
    float slopeLimit = 45;     // degrees: the steepest ground stood on
    float skinWidth = 0.02f;   // metres kept between the capsule and what it touches
    physics::LayerMask collidesWith = physics::kDefaultRaycastLayers;

    void SetSize(float radius, float height);
    float radius() const { return radius_; }
    float height() const { return height_; }

    // Moves by `motion` (metres, world space) at once; the transform ends where the capsule
    // could go.
    void Move(engine::Vec3 motion);
    // Standing on walkable ground after the last move.
    bool isGrounded() const { return grounded_; }
    // The ground's normal under the feet after the last move (up when in the air).
    engine::Vec3 groundNormal() const { return groundNormal_; }
    // How far the last move really went.
    engine::Vec3 lastMotion() const { return lastMotion_; }
    // Puts the character somewhere else, with nothing carried over from its last move.
    void Teleport(engine::Vec3 position, engine::Quat rotation);

protected:
    void OnAttached() override;

private:
    struct Sweep;
    // The farthest the capsule (feet at `from`) gets towards `to`, and what stopped it.
    Sweep Cast(engine::Vec3 from, engine::Vec3 to) const;
    engine::Vec3 Slide(engine::Vec3 feet, engine::Vec3 motion) const;
    engine::Vec3 Depenetrate(engine::Vec3 feet) const;
    // Ground no steeper than slopeLimit straight under the feet, at most `within` below them.
    bool WalkableGroundBelow(engine::Vec3 feet, float within) const;

    physics::CapsuleCollider* capsule_ = nullptr;
    physics::Rigidbody* body_ = nullptr;
    float radius_ = 0.35f;
    float height_ = 1.8f;
    bool grounded_ = false;
    engine::Vec3 groundNormal_{0, 1, 0};
    engine::Vec3 lastMotion_;
};

}  // namespace character
