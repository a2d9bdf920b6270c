// Watches the player's ride for what ends it or marks it: a crash (CrashRule: on its side, or
// a hard landing nose or tail first) throws the rider off (RiderTumble) and, kCrashSeconds
// later, counts as a fall through the run's fail rules (InGameManager::CountFall, as a fail
// zone does); in a level, kLimit seconds off the road (OffRoadTimer) counts the same way, so
// the bike goes back to its last checkpoint. Every landing, the crash and a drop into water
// are handed to the run's RideFeedback for their sounds and particles. Once the game places
// the bike again (its body turns kinematic) the rider is back on the seat and in control.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "gameplay/CrashRule.h"
#include "gameplay/OffRoadTimer.h"

namespace game {

class RideWatch : public engine::Component {
public:
    static constexpr float kCrashSeconds = 1.6f;  // of tumbling before the fall counts
    static constexpr float kMinFlight = 0.25f;    // s in the air that makes the next touchdown a landing

    static inline engine::Handle<RideWatch> instance;

    bool crashed() const { return crashed_; }
    float offRoadSeconds() const { return offRoad_.seconds(); }

    // What lies straight below `from` other than `self` (a few rays, past the vehicle's own
    // colliders): the road, the ground beside it, or nothing near (in the air).
    static Surface SurfaceBelow(engine::Vec3 from, const engine::GameObject& self, float reach = 2.5f);
    // The chassis' roll from upright in degrees (0 level, 180 upside down), whatever its pitch.
    static float RollDegrees(engine::Quat rotation);

    void CountFall();

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool Live() const;
    void Watch(engine::GameObject& vehicle, float dt);
    void Crash(engine::GameObject& vehicle);
    void BackOnTheBike(engine::GameObject& vehicle);
    std::optional<Touchdown> MeasureTouchdown(engine::GameObject& vehicle) const;

    engine::Handle<engine::GameObject> vehicle_;
    SideWatch side_;
    OffRoadTimer offRoad_;
    bool crashed_ = false;
    bool fallCounted_ = false;  // waiting for the game to place the bike again
    bool wasKinematic_ = false;
    float flight_ = 0;
    engine::Vec3 airVelocity_;
};

}  // namespace game
