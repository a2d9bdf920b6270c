#include "gameplay/RideFeedback.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/ParticleSystem.h"
#include "gameplay/CameraFollow.h"
#include "vehicle/VehicleController.h"

namespace game {
namespace {

using engine::Color;
using engine::Vec3;

constexpr float kFlameEvery = 1.0f / 90;  // s between flame puffs at full particles
constexpr float kPullPerSecond = 3;        // how quickly the boost pull comes and goes (share a second)

engine::ParticleSystem& Emitter(engine::GameObject& parent, const char* name) {
    engine::GameObject& object = parent.scene().CreateObject(name, &parent);
    return object.AddComponent<engine::ParticleSystem>();
}

}  // namespace

RideFeedback& RideFeedback::AddTo(engine::GameObject& object) {
    auto& feedback = object.AddComponent<RideFeedback>();
    feedback.audio_ = &object.AddComponent<engine::AudioSource>();

    engine::ParticleSystem& dust = Emitter(object, "LandingDust");
    dust.startSpeed = 3;
    dust.coneAngle = 80;
    dust.lifetime = 0.9f;
    dust.startSize = 0.35f;
    dust.gravity = 1.5f;
    dust.colors = {{0.62f, 0.55f, 0.44f}, {0.72f, 0.66f, 0.55f}, {0.52f, 0.47f, 0.4f}};
    feedback.dust_ = &dust;

    engine::ParticleSystem& sparkle = Emitter(object, "PickupSparkle");
    sparkle.startSpeed = 5;
    sparkle.coneAngle = 70;
    sparkle.lifetime = 0.6f;
    sparkle.startSize = 0.14f;
    sparkle.gravity = 4;
    sparkle.colors = {{1, 0.9f, 0.3f}, {1, 1, 0.8f}, {1, 0.75f, 0.15f}};
    feedback.sparkle_ = &sparkle;

    engine::ParticleSystem& splash = Emitter(object, "WaterSplash");
    splash.startSpeed = 6;
    splash.coneAngle = 30;
    splash.lifetime = 1.1f;
    splash.startSize = 0.22f;
    splash.colors = {{0.85f, 0.93f, 1}, {0.6f, 0.8f, 0.95f}, {1, 1, 1}};
    feedback.splash_ = &splash;

    engine::ParticleSystem& flame = Emitter(object, "BoostFlame");
    flame.startSpeed = 5;
    flame.coneAngle = 12;
    flame.lifetime = 0.16f;
    flame.startSize = 0.2f;
    flame.gravity = -3;  // hot gas rises
    flame.colors = {{1, 0.55f, 0.1f}, {1, 0.85f, 0.25f}, {1, 0.35f, 0.05f}};
    feedback.flame_ = &flame;

    engine::ParticleSystem& debris = Emitter(object, "CrashDebris");
    debris.startSpeed = 5;
    debris.coneAngle = 60;
    debris.lifetime = 1.2f;
    debris.startSize = 0.16f;
    debris.colors = {{0.55f, 0.5f, 0.42f}, {0.3f, 0.3f, 0.32f}, {0.8f, 0.2f, 0.15f}};
    feedback.debris_ = &debris;
    return feedback;
}

void RideFeedback::Awake() { instance = this; }

void RideFeedback::Play(const std::string& clip) {
    if (RideFeedback* feedback = instance.get()) feedback->Cue(clip);
}

void RideFeedback::Cue(const std::string& clip) {
    lastClip_ = clip;
    if (audio_) audio_->PlayOneShot(clip);
}

void RideFeedback::Burst(engine::ParticleSystem* system, Vec3 at, int count) {
    if (!system) return;
    system->transform().SetPosition(at);
    system->Emit(std::max(1, static_cast<int>(std::lround(count * particleScale))));
}

void RideFeedback::Landed(const Touchdown& touchdown, Vec3 at) {
    if (touchdown.impactSpeed < kSoftLanding) return;
    const bool hard = touchdown.impactSpeed >= CrashRule::kHardLanding;
    if (audio_) audio_->SetVolume(std::clamp(touchdown.impactSpeed / 10, 0.35f, 1.0f));
    Cue(hard ? "land_hard" : "land_soft");
    if (audio_) audio_->SetVolume(1);
    if (hard) Burst(dust_, at - Vec3{0, 0.5f, 0}, 28);
}

void RideFeedback::Crashed(Vec3 at) {
    Cue("crash");
    Burst(debris_, at, 30);
    Burst(dust_, at - Vec3{0, 0.4f, 0}, 20);
}

void RideFeedback::Pickup(Vec3 at) {
    Cue("coin");
    Burst(sparkle_, at + Vec3{0, 0.6f, 0}, 26);
}

void RideFeedback::Splashed(Vec3 at) {
    Cue("splash");
    Burst(splash_, at, 48);
}

void RideFeedback::Watch(engine::GameObject& vehicle, float dt) { Boost(vehicle, dt); }

void RideFeedback::Boost(engine::GameObject& vehicle, float dt) {
    auto* controller = vehicle.GetComponent<vehicle::VehicleController>();
    if (!controller) return;
    const float amount = engine::Clamp01((controller->boostInput - vehicle::VehicleController::kMinBoost) /
                                         (vehicle::VehicleController::kMaxBoost - vehicle::VehicleController::kMinBoost));
    const bool boosting = controller->canControl && amount > 0.05f && controller->gasInput > 0.1f;
    if (boosting && !boosting_) Cue("boost");
    boosting_ = boosting;

    if (boosting && flame_) {
        engine::Transform& bike = vehicle.transform();
        flame_->transform().SetPosition(bike.position() - bike.forward() * 1.0f + bike.up() * 0.15f);
        flame_->transform().SetRotation(engine::Quat::AngleAxis(-90, bike.right()) * bike.rotation());
        flameDue_ -= dt * particleScale;
        while (flameDue_ <= 0) {
            flame_->Emit(1);
            flameDue_ += kFlameEvery;
        }
    }

    // The camera pull: the follow camera's view widens with the boost and narrows after it.
    CameraFollow* follow = CameraFollow::instance.get();
    auto* camera = follow ? follow->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    if (baseFov_ == 0) baseFov_ = camera->fieldOfView;
    const float target = boosting ? amount : 0;
    pull_ += std::clamp(target - pull_, -kPullPerSecond * dt, kPullPerSecond * dt);
    camera->fieldOfView = baseFov_ + kBoostPull * pull_;
}

}  // namespace game
