// The levels' jump camera: while the player's vehicle climbs a ramp, flies and lands, it
// renders instead of the follow camera (its Camera has the higher depth and is enabled only
// then). It rides low beside the road, a little behind, and looks across at a point between
// the bike and where its flight comes down, so the take-off, the height of the arc and the
// landing spot share the frame with the ground below and the horizon.
// A second after the wheels are back down it glides over to the follow camera's view and
// hands back to it. The follow camera keeps running underneath, framings and all, so the
// hand-back lands on exactly what it would have shown. A flight that ends in water stays in
// view while the bike sinks; once the game puts the bike back, the follow camera takes it.
//
// It engages when the bike starts up a ramp's slope (kSlopeDegrees) under the follow camera's
// climbing-a-ramp framing (set by the ramp-entry trigger), or on any flight longer than
// kAirToEngage, and never with the "overhead" jump-camera choice, which leaves the follow
// camera's own framing on screen.
//
//     auto& jump = scene.CreateObject("JumpCamera");
//     jump.AddComponent<engine::Camera>().depth = 1;
//     jump.AddComponent<JumpCamera>();
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Transform.h"

namespace engine {
class Camera;
}

namespace game {

class JumpCamera : public engine::Component {
public:
    enum class Phase { Idle, Watching, HandingBack };

    static constexpr float kAirToEngage = 0.35f;    // s of flight that engages it without a ramp
    static constexpr float kLandedToHandBack = 1.0f;  // s on the wheels after a flight
    static constexpr float kRampWithoutFlight = 1.5f;  // s past a ramp's lip without leaving the ground
    static constexpr float kHandBackSeconds = 0.6f;
    static constexpr float kMaxSeconds = 10;         // a climb that never ends (stuck on a ramp)
    static constexpr float kSlopeDegrees = 6;        // nose up this far on the ground: climbing
    static constexpr float kMinSpeed = 4;            // m/s forward; slower on the ground it hands back

    // How far beside (to the left), behind and above what it watches it rides (m), further out
    // the faster the bike goes, so a longer jump still fits.
    float side = 7;
    float back = 2.5f;
    float height = 1.4f;
    float sidePerSpeed = 0.25f;  // m per m/s
    float backPerSpeed = 0.05f;
    float maxPitchDown = 22;     // degrees below level it may aim, so the horizon stays in view
    float response = 9;          // 1/s: how quickly it follows the bike (fast: a boosted jump outruns a slow one)

    Phase phase() const { return phase_; }
    // Where the current flight is expected to come down, when known.
    std::optional<engine::Vec3> landingSpot() const { return landing_; }

    // The first point where a body thrown from `position` at `velocity` meets a collider that
    // is not `self`, within `seconds` of flight (a ballistic path under `gravity`).
    static std::optional<engine::Vec3> PredictLanding(engine::Vec3 position, engine::Vec3 velocity,
                                                      engine::Vec3 gravity, const engine::GameObject* self,
                                                      float seconds = 3);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool FindVehicle();
    bool ShouldEngage(bool climbing, float airTime) const;
    static bool OnASlope(const engine::Transform& vehicle);
    void Engage();
    void Track(float dt, bool snap);
    void HandBack(float dt);
    // Its own view towards `aim`, tilted down no further than maxPitchDown.
    engine::Vec3 LookFrom(engine::Vec3 position, engine::Vec3 aim) const;
    void Place(engine::Vec3 position, engine::Vec3 aim);
    void Release();

    engine::Camera* camera_ = nullptr;
    engine::Handle<engine::GameObject> vehicle_;
    Phase phase_ = Phase::Idle;
    float watched_ = 0;      // s since it engaged
    float landed_ = 0;       // s on the ground since the last flight
    float pastLip_ = 0;      // s since the climb ended without a flight
    bool flew_ = false;
    float handBack_ = 0;
    float predictIn_ = 0;    // s until the landing spot is worked out again
    float heldInAir_ = 0;    // s of the dynamics' air time spent held by the game
    engine::Vec3 sideAxis_{1, 0, 0};
    engine::Vec3 position_;  // its own pose, before any hand-back blend
    engine::Vec3 aim_;
    std::optional<engine::Vec3> landing_;
};

}  // namespace game
