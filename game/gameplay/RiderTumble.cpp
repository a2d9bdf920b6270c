/*
 * Moves the thrown object by hand each frame: Update integrates one velocity and one spin, and a
 * single ray straight down finds the ground to bounce on. Throw starts the tumble and Remount ends
 * it, both through Flail, which swaps the animators for a flung pose and back. Flail saves each
 * limb's resting rotation at the throw; Update flaps the limbs around it and Remount restores it.
 */
#include "gameplay/RiderTumble.h"

#include <cmath>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/scene3d/Animator.h"
#include "physics/PhysicsWorld.h"

namespace game {
namespace {

using engine::Vec3;

constexpr Vec3 kKick{0, 3.5f, 0};     // m/s added upwards at the throw
constexpr float kKickForward = 0.15f;  // share of the bike's speed added along its way
constexpr float kHipHeight = 0.25f;   // m the object's origin stays above the ground it lands on

// The limbs flung out while tumbling, as Euler degrees on their resting pose.
struct Fling {
    std::string_view name;
    Vec3 degrees;
};
constexpr Fling kFlings[] = {
    {"ArmL", {-40, 0, 75}}, {"ArmR", {-40, 0, -75}}, {"ForearmL", {-50, 0, 0}}, {"ForearmR", {-50, 0, 0}},
    {"LegL", {-60, 0, 25}}, {"LegR", {30, 0, -25}},  {"ShinL", {50, 0, 0}},     {"ShinR", {70, 0, 0}},
};

// Searches depth first and keeps each match, not just the first, so several riders under one
// object are all flung. The starting object itself is not tested.
void CollectLimbs(engine::Transform& at, std::vector<engine::GameObject*>& out, std::string_view name) {
    for (engine::Transform* child : at.children()) {
        if (child->gameObject().name() == name) out.push_back(&child->gameObject());
        CollectLimbs(*child, out, name);
    }
}

}  // namespace

void RiderTumble::Awake() { instance = this; }

void RiderTumble::Throw(Vec3 velocity) {
    // A second throw in mid-tumble would make Flail save the flung pose as the resting one.
    if (tumbling_) return;
    tumbling_ = true;
    time_ = 0;
    const Vec3 along{velocity.x, 0, velocity.z};
    // A level 10 m/s becomes 11.5 m/s along the way and 3.5 m/s up.
    velocity_ = velocity + along * kKickForward + kKick;
    // Head over heels along the way it was going, or sideways when it had stopped.
    spinAxis_ = along.Length() > 0.5f ? Vec3::Cross(Vec3::Up(), along).Normalized() : transform().right();
    spin_ = spinDegrees;
    transform().SetParent(nullptr, true);
    Flail(true);
}

void RiderTumble::Remount(engine::Transform& seat) {
    if (!tumbling_) return;
    tumbling_ = false;
    Flail(false);
    transform().SetParent(&seat, false);
    transform().SetLocalPosition({});
    transform().SetLocalRotation(engine::Quat{});
}

void RiderTumble::Flail(bool on) {
    if (on) {
        limbs_.clear();
        for (const Fling& fling : kFlings) {
            std::vector<engine::GameObject*> found;
            CollectLimbs(transform(), found, fling.name);
            for (engine::GameObject* limb : found) {
                limbs_.push_back({limb, limb->transform().localRotation(), fling.degrees});
            }
        }
    }
    // A running animator could write its own pose over the limbs, so it stays off while they are
    // flung.
    for (engine::Animator* animator : gameObject().GetComponentsInChildren<engine::Animator>(true)) {
        animator->SetEnabled(!on);
    }
    for (Limb& limb : limbs_) {
        if (!limb.object) continue;
        limb.object->transform().SetLocalRotation(on ? limb.rest * engine::Quat::Euler(limb.flung) : limb.rest);
    }
    if (!on) limbs_.clear();
}

void RiderTumble::Update() {
    if (!tumbling_) return;
    const float dt = engine::Time::deltaTime();
    if (dt <= 0) return;
    time_ += dt;
    velocity_ = velocity_ + Vec3{0, -gravity * dt, 0};
    Vec3 next = transform().position() + velocity_ * dt;
    const Vec3 from = transform().position() + Vec3::Up();
    // The ray starts 1 m above the origin, so ground level with the origin is still met. Falling
    // 0.2 m this frame gives 1.2 + 0.25 + 0.5 = 1.95, and a ray of 2.95 m.
    const float reach = std::max(0.0f, from.y - next.y) + kHipHeight + 0.5f;
    if (auto ground = physics::PhysicsWorld::Get().Raycast(from, {0, -1, 0}, reach + 1)) {
        const float floor = ground->point.y + kHipHeight;
        if (next.y < floor) {
            next.y = floor;
            // With the default bounce, landing at 4 m/s sends it up again at 1.4.
            if (velocity_.y < 0) velocity_.y = -velocity_.y * bounce;
            velocity_.x *= skid;
            velocity_.z *= skid;
            spin_ *= 0.5f;
        }
    }
    transform().SetPosition(next);
    transform().SetRotation(engine::Quat::AngleAxis(spin_ * dt, spinAxis_) * transform().rotation());
    // The limbs flap a little while it flies, as loose limbs do.
    const float flap = 12 * std::sin(time_ * 17) * std::min(1.0f, spin_ / spinDegrees);
    // Each frame starts from the resting rotation again, so the flap does not add up.
    for (Limb& limb : limbs_) {
        if (limb.object) limb.object->transform().SetLocalRotation(limb.rest * engine::Quat::Euler(limb.flung + Vec3{flap, 0, 0}));
    }
}

}  // namespace game
