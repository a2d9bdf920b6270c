// What the player hears and sees when something happens on a ride: the landing's thud by its
// impact (and dust on a hard one), the crash, a prop's sparkle and pop with the coin chime,
// the checkpoint, the finish, the countdown, a splash when the bike drops into water, and the
// boost: a flame out of the back, its sound and the follow camera's view widening.
// One per gameplay scene; RideWatch hands it the ride's events, the triggers and the countdown
// reach it through `instance`. The sounds are the clips rampline_soundgen writes.
//
// Particle counts are scaled by `particleScale` (1 = the full effect) to fit the frame budget.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "gameplay/CrashRule.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace game {

class RideFeedback : public engine::Component {
public:
    static inline engine::Handle<RideFeedback> instance;

    static constexpr float kSoftLanding = 2;  // m/s into the ground: quieter is no sound at all
    static constexpr float kBoostPull = 9;    // degrees the field of view widens at full boost

    float particleScale = 1;

    // Builds its sound source and particle emitters on `object`.
    static RideFeedback& AddTo(engine::GameObject& object);

    void Watch(engine::GameObject& vehicle, float dt);
    void Landed(const Touchdown& touchdown, engine::Vec3 at);
    void Crashed(engine::Vec3 at);
    void Pickup(engine::Vec3 at);
    // The bike meets the water at `at` (on its surface).
    void Splashed(engine::Vec3 at);
    // "checkpoint", "finish", "countdown", "go": a clip played once.
    void Cue(const std::string& clip);
    // A clip through the live feedback, when there is one.
    static void Play(const std::string& clip);

    // The last clip started (for the log and the tests).
    const std::string& lastClip() const { return lastClip_; }
    bool boosting() const { return boosting_; }

protected:
    void Awake() override;

private:
    void Burst(engine::ParticleSystem* system, engine::Vec3 at, int count);
    void Boost(engine::GameObject& vehicle, float dt);

    engine::AudioSource* audio_ = nullptr;
    engine::ParticleSystem* dust_ = nullptr;
    engine::ParticleSystem* sparkle_ = nullptr;
    engine::ParticleSystem* splash_ = nullptr;
    engine::ParticleSystem* flame_ = nullptr;
    engine::ParticleSystem* debris_ = nullptr;
    std::string lastClip_;
    bool boosting_ = false;
    float flameDue_ = 0;
    float pull_ = 0;
    float baseFov_ = 0;
};

}  // namespace game
