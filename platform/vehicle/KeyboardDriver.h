// Drives the vehicle it sits on from the keyboard and game controllers while the player has
// chosen keyboard/gamepad controls (VehicleSettings): arrows or WASD for gas, brake and
// steering, Space for the handbrake, Shift for boost, and a controller's stick and triggers
// through the analog axes of the engine's InputState (half a trigger is half the gas).
// Held keys ramp: steering takes `steerRiseTime` to reach full lock and comes back faster,
// the pedals rise over `pedalRiseTime`. It writes nothing while the controller cannot be
// controlled or is driven by the AI, and nothing at all under on-screen controls, which then
// own the inputs.
//
// A scene builder adds it next to the player's VehicleController:
//     bike.AddComponent<vehicle::VehicleController>();
//     bike.AddComponent<vehicle::KeyboardDriver>();
#pragma once

#include "engine/Component.h"

namespace vehicle {

class VehicleController;

class KeyboardDriver : public engine::Component {
public:
    float steerRiseTime = 0.25f;    // seconds from centre to full lock while a key is held
    float steerReturnTime = 0.1f;   // seconds from full lock back to centre
    float pedalRiseTime = 0.2f;     // gas, brake and handbrake: seconds from 0 to 1
    float pedalFallTime = 0.1f;
    float boostRiseTime = 0.2f;     // seconds from no boost to full boost

    // The key-driven part of the inputs as they stand (the analog axes come on top).
    float steerKeys() const { return steer_; }
    float gasKeys() const { return gas_; }

protected:
    void Update() override;

private:
    void Release(VehicleController* controller);

    bool driving_ = false;

    float steer_ = 0;
    float gas_ = 0;
    float brake_ = 0;
    float handbrake_ = 0;
    float boost_ = 0;  // 0 none .. 1 full
};

}  // namespace vehicle
