/*
 * Turns ride events into one-shot clips and particle bursts, all through one audio source and five
 * emitters that AddTo builds as children of the given object. Event methods call Cue for the sound
 * and Burst for the particles, while Watch has to be called every frame with that frame's dt, as
 * the flame rate and the camera pull are integrated over time. Awake publishes the instance that
 * Play and the other gameplay classes go through. Null checks let cues and bursts pass quietly
 * when a source or emitter was not built.
 */
#include "gameplay/RideFeedback.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// At a particleScale of 0.5 the same debt is paid half as fast, giving 45 puffs a second.
constexpr float kFlameEvery = 1.0f / 90;  // s between flame puffs at full particles
// At 3 a second the full pull takes a third of a second to build or fade.
constexpr float kPullPerSecond = 3;        // how quickly the boost pull comes and goes (share a second)

// How one of the ride's emitters looks (gravity in m/s² downwards; a negative one rises).
struct EmitterLook {
    // Also becomes the name of the emitter's child object.
    const char* name;
    float startSpeed;
    float coneAngle;
    float lifetime;
    float startSize;
    float gravity;
    std::vector<Color> colors;
};

constexpr float kWorldGravity = 9.81f;

engine::ParticleSystem& Emitter(engine::GameObject& parent, const EmitterLook& look) {
    // Parented to the feedback object, but Burst and Boost set world positions before emitting.
    engine::GameObject& object = parent.scene().CreateObject(look.name, &parent);
    auto& emitter = object.AddComponent<engine::ParticleSystem>();
    emitter.startSpeed = look.startSpeed;
    emitter.coneAngle = look.coneAngle;
    emitter.lifetime = look.lifetime;
    emitter.startSize = look.startSize;
    emitter.gravity = look.gravity;
    emitter.colors = look.colors;
    return emitter;
}

}  // namespace

RideFeedback& RideFeedback::AddTo(engine::GameObject& object) {
    auto& feedback = object.AddComponent<RideFeedback>();
    feedback.audio_ = &object.AddComponent<engine::AudioSource>();

    // The values follow EmitterLook's field order: speed 3, cone 80, lifetime 0.9, size 0.35,
    // gravity 1.5, then the colors.
    feedback.dust_ = &Emitter(object, {"LandingDust", 3, 80, 0.9f, 0.35f, 1.5f,
                                       {{0.62f, 0.55f, 0.44f}, {0.72f, 0.66f, 0.55f}, {0.52f, 0.47f, 0.4f}}});
    feedback.sparkle_ = &Emitter(object, {"PickupSparkle", 5, 70, 0.6f, 0.14f, 4,
                                          {{1, 0.9f, 0.3f}, {1, 1, 0.8f}, {1, 0.75f, 0.15f}}});
    feedback.splash_ = &Emitter(object, {"WaterSplash", 6, 30, 1.1f, 0.22f, kWorldGravity,
                                         {{0.85f, 0.93f, 1}, {0.6f, 0.8f, 0.95f}, {1, 1, 1}}});
    // Hot gas rises: the flame's gravity points up.
    feedback.flame_ = &Emitter(object, {"BoostFlame", 5, 12, 0.16f, 0.2f, -3,
                                        {{1, 0.55f, 0.1f}, {1, 0.85f, 0.25f}, {1, 0.35f, 0.05f}}});
    feedback.debris_ = &Emitter(object, {"CrashDebris", 5, 60, 1.2f, 0.16f, kWorldGravity,
                                         {{0.55f, 0.5f, 0.42f}, {0.3f, 0.3f, 0.32f}, {0.8f, 0.2f, 0.15f}}});
    return feedback;
}

void RideFeedback::Awake() { instance = this; }

void RideFeedback::Play(const std::string& clip) {
    if (RideFeedback* feedback = instance.get()) feedback->Cue(clip);
}

void RideFeedback::Cue(const std::string& clip) {
    // Recorded even when there is no audio source to play it.
    lastClip_ = clip;
    if (audio_) audio_->PlayOneShot(clip);
}

void RideFeedback::Burst(engine::ParticleSystem* system, Vec3 at, int count) {
    if (!system) return;
    system->transform().SetPosition(at);
    // Scaled and rounded, but at least one particle: 28 at a scale of 0.5 gives 14, and a scale of
    // 0 still gives 1.
    system->Emit(std::max(1, static_cast<int>(std::lround(count * particleScale))));
}

void RideFeedback::Landed(const Touchdown& touchdown, Vec3 at) {
    if (touchdown.impactSpeed < kSoftLanding) return;
    const bool hard = touchdown.impactSpeed >= CrashRule::kHardLanding;
    // Volume follows the impact within bounds: 2 m/s would give 0.2 and is raised to 0.35, 6 m/s
    // gives 0.6, and 10 m/s or more gives 1.
    if (audio_) audio_->SetVolume(std::clamp(touchdown.impactSpeed / 10, 0.35f, 1.0f));
    Cue(hard ? "land_hard" : "land_soft");
    // The source is shared by all cues, so the volume goes back to full before the next one.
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
    // Maps the boost input from kMinBoost..kMaxBoost onto 0..1, so an input at the minimum counts
    // as no boost.
    const float amount = engine::Clamp01((controller->boostInput - vehicle::VehicleController::kMinBoost) /
                                         (vehicle::VehicleController::kMaxBoost - vehicle::VehicleController::kMinBoost));
    const bool boosting = controller->canControl && amount > 0.05f && controller->gasInput > 0.1f;
    // Sounds on the change from not boosting to boosting; a held boost does not restart the clip.
    if (boosting && !boosting_) Cue("boost");
    boosting_ = boosting;

    if (boosting && flame_) {
        engine::Transform& bike = vehicle.transform();
        flame_->transform().SetPosition(bike.position() - bike.forward() * 1.0f + bike.up() * 0.15f);
        // A quarter turn about the bike's right axis points the emitter's up axis out behind the
        // bike, whatever way the bike leans.
        flame_->transform().SetRotation(engine::Quat::AngleAxis(-90, bike.right()) * bike.rotation());
        flameDue_ -= dt * particleScale;
        // Pays off elapsed time in whole puffs and carries the rest over, so the rate doesn't
        // depend on the frame rate. From 0, a frame of 1/60 s emits two puffs and leaves about
        // 0.0056 s before the next is due.
        while (flameDue_ <= 0) {
            flame_->Emit(1);
            flameDue_ += kFlameEvery;
        }
    }

    // The camera pull: the follow camera's view widens with the boost and narrows after it.
    CameraFollow* follow = CameraFollow::instance.get();
    auto* camera = follow ? follow->GetComponent<engine::Camera>() : nullptr;
    if (!camera) return;
    // Zero means not captured yet. The view is read once, before the first widening, because later
    // readings would already contain the pull.
    if (baseFov_ == 0) baseFov_ = camera->fieldOfView;
    const float target = boosting ? amount : 0;
    // Moves towards the target by a limited step: at 1/60 s the pull changes by at most 0.05, so
    // full boost is reached over 20 frames.
    pull_ += std::clamp(target - pull_, -kPullPerSecond * dt, kPullPerSecond * dt);
    // Written from the base each time, not added to the current view, so the widening can't
    // accumulate.
    camera->fieldOfView = baseFov_ + kBoostPull * pull_;
}

}  // namespace game
