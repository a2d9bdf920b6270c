// The driver's side of a vehicle: the inputs the on-screen controls, the keyboard/gamepad
// driver or the autopilot write, and what the vehicle reports back (speed, engine speed,
// ground contact). The vehicle's dynamics reads the inputs each fixed step.
#pragma once

#include <vector>

#include "engine/Component.h"

namespace vehicle {

// The inputs as the dynamics applies them: validated, and all released while control is off.
struct DriveInputs {
    float gas = 0;
    float brake = 0;
    float steer = 0;
    float handbrake = 0;
    float boost = 1;
};

class VehicleController : public engine::Component {
public:
    static constexpr float kMinBoost = 1.0f;
    static constexpr float kMaxBoost = 2.5f;

    ~VehicleController() override;

    // Inputs. They may be written directly; NaN or infinite values are ignored (the last good
    // value stays) and out-of-range ones clamped before the dynamics reads them.
    float gasInput = 0;        // 0..1
    float brakeInput = 0;      // 0..1 (also reverse when stopped)
    float steerInput = 0;      // -1 (left) .. 1 (right)
    float handbrakeInput = 0;  // 0..1
    float boostInput = 1;      // boost factor 1 (none) .. 2.5
    bool canControl = true;    // false: inputs are ignored (e.g. before the start, after a fall)
    bool isAI = false;         // driven by the game's own AI; on-screen controls skip it

    // Validated writes: the field keeps its value for a NaN or infinite argument.
    void SetGas(float value);
    void SetBrake(float value);
    void SetSteer(float value);
    void SetHandbrake(float value);
    void SetBoost(float value);

    float speed() const { return speed_; }          // m/s along the vehicle's forward axis
    float engineRpm() const { return engineRpm_; }  // for sound and HUD
    bool grounded() const { return grounded_; }

    // Every enabled controller in the loaded scenes, in the order they were enabled.
    static const std::vector<VehicleController*>& All();

    // Validates the fields in place and returns what the dynamics applies this step.
    DriveInputs ReadInputs();
    // Written by the vehicle's dynamics after each step.
    void ReportMotion(float speed, float engineRpm, bool grounded);

    const engine::MethodTable& Methods() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Last values that passed validation, restored when a field was written with NaN or infinity.
    DriveInputs lastGood_;
    float speed_ = 0;
    float engineRpm_ = 0;
    bool grounded_ = false;
};

}  // namespace vehicle
