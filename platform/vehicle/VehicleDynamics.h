// How a vehicle drives, on Bullet: one chassis body and its wheels as ray casts with
// suspension and tyre friction (Bullet's raycast vehicle), plus what makes a bike ride well:
// an engine with a top speed and boost, brakes that reverse when stopped, a handbrake, steering
// that narrows with speed, balance on the ground, pitch control in the air and landings that
// soak up a fall. It runs as an action inside the world's step, so it sees every substep.
//
// Chassis space: +x right, +y up, +z forward; the body's origin is its centre of mass, which
// sits centerOfMassHeight above the centre between the axles.
#pragma once

#include <memory>
#include <vector>

#include <BulletDynamics/Dynamics/btActionInterface.h>

#include "engine/Math.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleDefinition.h"

class btCollisionShape;
class btDynamicsWorld;
class btRaycastVehicle;
class btRigidBody;
struct btVehicleRaycaster;

namespace vehicle {

struct WheelState {
    engine::Vec3 position;  // wheel centre in the vehicle's space (origin at axle height)
    float steerDegrees = 0;
    float spinDegrees = 0;
    bool inContact = false;
    float driveForce = 0;   // N the engine pushes through this wheel
    float brakeForce = 0;   // N
};

class VehicleDynamics : public btActionInterface {
public:
    static constexpr float kIdleRpm = 1100;
    static constexpr float kMaxRpm = 9500;
    static constexpr float kAirPitchReach = 0.35f;    // rad at full input and air control 1
    static constexpr float kMaxAirPitchReach = 0.6f;  // rad, whatever the air control

    // Adds itself to `world` as an action; `chassis` must already be in the world. Both outlive it.
    VehicleDynamics(btDynamicsWorld& world, btRigidBody& chassis, const VehicleDefinition& definition);
    ~VehicleDynamics() override;
    VehicleDynamics(const VehicleDynamics&) = delete;
    VehicleDynamics& operator=(const VehicleDynamics&) = delete;

    // Held until the next call; applied in every substep of the world's steps.
    void SetInputs(const DriveInputs& inputs) { inputs_ = inputs; }

    float ForwardSpeed() const;             // m/s along the chassis' forward axis
    float EngineRpm() const { return rpm_; }
    bool Grounded() const;                  // any wheel touches the ground
    float LeanDegrees() const { return leanDegrees_; }  // how far the rider leans into the turn (model only)
    float AirTime() const { return airTime_; }           // seconds since the wheels left the ground; 0 on it
    int WheelCount() const;
    WheelState Wheel(int index) const;
    // The steering angle the front wheels may reach at a speed: full at walking pace, then
    // only as far as the tyres' grip can carry.
    float MaxSteerDegrees(float speed) const;
    static float SteerLimitDegrees(const VehicleDefinition& definition, float speed);
    float TopSpeed(float boost) const;      // m/s the engine reaches with this boost factor
    // In the air: the pitch (radians, nose up positive) the bike turns to for a gas-minus-brake
    // input of -1..1, up to kAirPitchReach x air control (at most kMaxAirPitchReach) from its flight line's.
    float AirPitchTarget(float input) const;
    static float FlightPitch(engine::Vec3 velocity);

    // After the body was moved by hand (a respawn): forget suspension and air state.
    void Reset();
    // The Bullet world is already gone (the engine shutting down): the destructor must not
    // reach into it.
    void Abandon() { abandoned_ = true; }

    // The chassis collision shape and the inertia to give its body; the caller owns the shape.
    static std::unique_ptr<btCollisionShape> MakeChassisShape(const VehicleDefinition& definition);
    static engine::Vec3 ChassisHalfExtents(const VehicleDefinition& definition);
    static engine::Vec3 ChassisInertia(const VehicleDefinition& definition);

    void updateAction(btCollisionWorld* world, btScalar step) override;
    void debugDraw(btIDebugDraw*) override {}

private:
    void ApplyEngineAndBrakes(float speed, float step);
    void ApplySteering(float speed, float step);
    void Balance(float step, bool grounded);
    void AirControl(float step);
    void AbsorbLanding();
    void BumpStop();
    void ApplyDrag(float speed, float dt);
    void UpdateRpm(float speed, float step, bool grounded);

    btDynamicsWorld& world_;
    btRigidBody& chassis_;
    VehicleDefinition def_;
    std::unique_ptr<btVehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
    DriveInputs inputs_;
    std::vector<float> driveForce_;
    std::vector<float> brakeForce_;
    float steer_ = 0;        // radians, eased toward the input
    float rpm_ = 0;
    float leanDegrees_ = 0;
    float airTime_ = 0;
    float landingTimer_ = 0;
    bool abandoned_ = false;
};

}  // namespace vehicle
