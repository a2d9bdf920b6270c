// The driving camera: sits on the scene's camera object and follows the player's vehicle in one
// of several framings (`Mode`): a chase view, a far chase view, first person on the vehicle, a
// side-on trackside view and a high overhead view. Position and aim move on critically damped
// springs (smooth and the same at any framerate), the aim leads the vehicle along its velocity,
// and the camera never goes below the ground plus `groundClearance`.
//
// The target is the object tagged "Player" when the camera starts, then whichever
// player vehicle raises PlayerSpawned (a respawned vehicle is picked up by itself). Each time
// the camera is switched on it starts behind the vehicle.
// After the game moves the vehicle, Retarget() snaps the camera behind it instead of letting it
// swoop across the level; Detach() leaves the camera where it is (a fall watched from the edge)
// until the next Retarget(), SetTarget() or spawn.
//
// A scene builder adds it to the camera object:
//     auto& cameraObject = scene.CreateObject("DrivingCamera");
//     cameraObject.AddComponent<engine::Camera>();
//     auto& driving = cameraObject.AddComponent<vehicle::DrivingCamera>();
//     driving.groundHeight = 0;  // or driving.groundProbe = a physics ray cast downwards
#pragma once

#include <array>
#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "vehicle/CriticalSpring.h"
#include "vehicle/PlayerSpawned.h"

namespace engine {
class GameObject;
}

namespace vehicle {

// Where the camera sits and looks for one mode, in the vehicle's heading frame (its forward
// direction laid flat: x right, y up, z ahead), in metres.
struct CameraFraming {
    engine::Vec3 eye;         // the camera's place
    float lookHeight = 1;     // height above the vehicle's origin of the point looked at
                              // (on board: above the point 10 m ahead of the eyes)
    float lookAhead = 0;      // seconds of the vehicle's velocity added to that point
    float smoothTime = 0.25f; // of the springs; 0: rigid
    float fieldOfView = 60;   // degrees, vertical
    bool onBoard = false;     // rides with the vehicle: its pitch as well as its heading
};

class DrivingCamera : public engine::Component {
public:
    // An engine shut down with the camera still on never disables it: the subscription goes
    // with the camera itself.
    ~DrivingCamera() override;

    enum class Mode { Chase, FarChase, FirstPerson, Side, Overhead };
    static constexpr int kModeCount = 5;
    // The ground height under a point, as a downward ray cast from it finds it; empty for none.
    using GroundProbe = std::function<std::optional<float>(engine::Vec3 from)>;

    std::array<CameraFraming, kModeCount> framings = DefaultFramings();
    float groundHeight = 0;        // used where groundProbe is empty or finds nothing
    float groundClearance = 0.4f;  // metres kept between the camera and the ground
    float maxLookAhead = 8;        // metres the aim may lead the vehicle by
    GroundProbe groundProbe;

    Mode mode() const { return mode_; }
    void SetMode(Mode mode);
    void NextMode();    // Chase -> FarChase -> FirstPerson -> Side -> Overhead -> Chase
    void NormalMode();  // back to Chase

    // Follows `vehicle` from now on, snapped into place at once.
    void SetTarget(engine::GameObject* vehicle);
    // Snaps behind the target (found by the "Player" tag when it has none) and follows again.
    void Retarget();
    // Stops following; the camera stays where it is.
    void Detach();

    engine::GameObject* target() const { return target_.get(); }
    bool detached() const { return detached_; }

    static std::array<CameraFraming, kModeCount> DefaultFramings();

    const engine::MethodTable& Methods() const override;

protected:
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    const CameraFraming& framing() const { return framings[static_cast<std::size_t>(mode_)]; }
    // Where the camera wants to be and what it wants to look at for the target as it stands.
    void Desired(engine::Vec3& eye, engine::Vec3& look);
    engine::Vec3 AboveGround(engine::Vec3 point, float referenceHeight) const;
    void Snap();
    void Apply();

    engine::Handle<engine::GameObject> target_;
    Mode mode_ = Mode::Chase;
    bool detached_ = false;
    bool placed_ = false;  // the springs hold a pose for the current target
    CriticalSpring eye_;
    CriticalSpring look_;
    engine::Vec3 heading_{0, 0, 1};
    engine::Vec3 lastTargetPosition_;
    engine::Vec3 velocity_;  // the target's, smoothed
    SubscriptionId spawnSubscription_ = 0;
};

}  // namespace vehicle
