// Watches the player's ride for what ends it or marks it: a crash (CrashRule: on its side, or
// a hard landing nose or tail first) throws the rider off (RiderTumble) and, kCrashSeconds
// later, counts as a fall through the run's fail rules (InGameManager::CountFall, as a fail
// zone does); in a level, kLimit seconds off the road (OffRoadTimer) counts the same way, so
// the bike goes back to its last checkpoint. A drop into water splashes, the bike sinks below
// the surface (held, moving down) and kSinkSeconds later that counts as a fall too. Every
// landing, the crash and the splash are handed to the run's RideFeedback for their sounds and
// particles. Once the game has placed the bike again and lets it go (its body kinematic, then
// not), the rider is back on the seat and in control.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "gameplay/CrashRule.h"
#include "gameplay/OffRoadTimer.h"
#include "gameplay/WaterSurfaces.h"

namespace game {

class RideWatch : public engine::Component {
public:
    static constexpr float kCrashSeconds = 1.6f;  // of tumbling before the fall counts
    static constexpr float kMinFlight = 0.25f;    // s in the air that makes the next touchdown a landing
    static constexpr float kSinkSeconds = 1.2f;   // of sinking before the fall counts
    static constexpr float kSinkSpeed = 1.1f;     // m/s down through the water
    static constexpr float kSinkDepth = 1.4f;     // m below the surface it settles at
    static constexpr float kWaterReach = 0.8f;    // m above the water the bike's centre meets it
    static constexpr float kPlacedDistance = 0.5f;  // m a sinking bike moved by the game

    static inline engine::Handle<RideWatch> instance;

    bool crashed() const { return crashed_; }
    bool sinking() const { return sinking_; }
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
    void TakeControl(engine::GameObject& vehicle);
    void Crash(engine::GameObject& vehicle);
    // Over water and down at its surface: starts the sinking.
    bool Water(engine::GameObject& vehicle);
    void Sink(engine::GameObject& vehicle, float dt);
    void BackOnTheBike(engine::GameObject& vehicle);
    std::optional<Touchdown> MeasureTouchdown(engine::GameObject& vehicle) const;

    engine::Handle<engine::GameObject> vehicle_;
    SideWatch side_;
    OffRoadTimer offRoad_;
    bool crashed_ = false;
    bool sinking_ = false;
    bool tookControl_ = false;  // the controls are off for a crash or the water
    float sinkTo_ = 0;
    engine::Vec3 sunkAt_;
    bool fallCounted_ = false;  // waiting for the game to place the bike again
    bool wasKinematic_ = false;
    float flight_ = 0;
    engine::Vec3 airVelocity_;
    WaterSurfaces water_;
    engine::Handle<engine::GameObject> waterOf_;  // the level whose water is in `water_`
};

}  // namespace game
