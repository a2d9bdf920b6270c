// The player's driving settings, kept in the preferences store so they survive a relaunch:
// how the vehicle is driven (on-screen controls, or keyboard and gamepad), which on-screen
// steering is used (buttons, tilt or the wheel) and how strongly tilt steers.
//
// Every read goes to the store (a read costs under a microsecond), so a change made on a
// settings page reaches the controls in the next frame. A stored value that makes no sense
// (an unknown control type, a negative or non-finite sensitivity) reads as the default.
#pragma once

namespace vehicle {

enum class ControlType {
    OnScreen = 0,         // the on-screen pedals, buttons, wheel and tilt
    KeyboardGamepad = 1,  // arrows/WASD and a game controller, through KeyboardDriver
};

class VehicleSettings {
public:
    // This build runs on desktops, where a keyboard or gamepad is at hand.
    static constexpr ControlType kDefaultControlType = ControlType::KeyboardGamepad;
    static constexpr float kDefaultTiltSensitivity = 2.0f;  // steer input per g of sideways tilt
    static constexpr float kMaxTiltSensitivity = 10.0f;

    static ControlType controlType();
    static void SetControlType(ControlType type);

    // At most one of tilt and wheel steering is on: switching one on switches the other off.
    static bool tiltSteering();
    static void SetTiltSteering(bool on);
    static bool wheelSteering();
    static void SetWheelSteering(bool on);

    // Clamped to 0..kMaxTiltSensitivity; a non-finite value is ignored.
    static float tiltSensitivity();
    static void SetTiltSensitivity(float sensitivity);
};

}  // namespace vehicle
