/*
 * Keeps a camera at a set distance and height behind its target. Enabling or retargeting snaps it
 * into place; after that LateUpdate eases the heading, then the position, and aims afresh.
 */
#include "character/FollowCamera.h"

#include <cmath>

#include "character/Heading.h"
#include "engine/Time.h"

namespace character {
namespace {

using engine::Vec3;

// The share of the way to close in `dt` at `sharpness`, the same at any frame rate.
float Approach(float sharpness, float dt) { return 1.0f - std::exp(-sharpness * dt); }

}  // namespace

void FollowCamera::SetTarget(engine::GameObject* newTarget) {
    target = newTarget;
    Snap();
}

void FollowCamera::OnEnable() { Snap(); }

// Needs a target, which both callers check. Heading 0 puts the camera at -z of the target, heading
// 90 at -x.
Vec3 FollowCamera::Desired(float headingDegrees) const {
    const float radians = headingDegrees * engine::kDegToRad;
    const Vec3 behind{-std::sin(radians) * distance, height, -std::cos(radians) * distance};
    return target->transform().position() + behind;
}

void FollowCamera::Snap() {
    if (!target) return;
    heading_ = target->transform().eulerAngles().y;
    transform().SetPosition(Desired(heading_));
    transform().LookAt(target->transform().position() + Vec3{0, lookHeight, 0});
}

void FollowCamera::LateUpdate() {
    if (!target) return;
    const float dt = engine::Time::deltaTime();
    // At sharpness 5, a 0.1 second frame closes about 39% of the remaining turn.
    heading_ += DeltaAngle(heading_, target->transform().eulerAngles().y) * Approach(turnSharpness, dt);
    const Vec3 from = transform().position();
    transform().SetPosition(Vec3::Lerp(from, Desired(heading_), Approach(followSharpness, dt)));
    // Aimed after moving, since the direction depends on the new position.
    transform().LookAt(target->transform().position() + Vec3{0, lookHeight, 0});
}

}  // namespace character
