/*
 * Steps a figure over the ground towards one end, swaps ends on arrival, and saves up the time of
 * frames on which its animator does not pose it.
 */
#include "art/CrowdStroll.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/scene3d/Animator.h"
#include "art/FigureAnimations.h"

namespace game {

using engine::Vec3;

void CrowdStroll::Start() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->SetFloat(art::kSpeedParameter, speed);
    figure_ = gameObject().GetComponentInChildren<engine::Animator>(true);
}

void CrowdStroll::Update() {
    auto* animator = GetComponent<engine::Animator>();
    // Leaves before time is added, so a stopped figure has no saved time to leap ahead with later.
    if (animator && !animator->enabled()) return;
    pending_ += engine::Time::deltaTime();
    if (const engine::Animator* figure = figure_.get(); figure && !figure->PosesThisFrame()) return;
    const float step = speed * pending_;
    pending_ = 0;
    const Vec3 target = outward_ ? to : from;
    const Vec3 position = transform().position();
    Vec3 toTarget = target - position;
    toTarget.y = 0;
    const float distance = toTarget.Length();
    // With a speed of zero or more this also catches a distance of zero, which the division below
    // could not take. Overshoot is dropped: 0.1 m left and a 0.3 m step moves 0.1 m.
    if (distance <= step) {
        transform().SetPosition({target.x, position.y, target.z});
        outward_ = !outward_;
        return;
    }
    const Vec3 direction = toTarget * (1.0f / distance);
    transform().SetPosition(position + direction * step);
    transform().SetRotation(engine::Quat::Euler({0, std::atan2(direction.x, direction.z) * engine::kRadToDeg, 0}));
}

}  // namespace game
