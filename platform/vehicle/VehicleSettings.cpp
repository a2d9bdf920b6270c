/*
 * Stores and reads the driving settings, with no cached copy: each getter asks the preferences
 * store and repairs what it finds there, and each setter writes straight through. The two steering
 * flags depend on each other, so both their setters and the tilt getter keep them from being on
 * together.
 */
#include "vehicle/VehicleSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/Prefs.h"

namespace vehicle {
namespace {

constexpr const char* kControlTypeKey = "vehicle.controlType";
constexpr const char* kTiltSteeringKey = "vehicle.tiltSteering";
constexpr const char* kWheelSteeringKey = "vehicle.wheelSteering";
constexpr const char* kTiltSensitivityKey = "vehicle.tiltSensitivity";

bool ReadFlag(const char* key) { return engine::Prefs::GetInt(key, 0) == 1; }

}  // namespace

ControlType VehicleSettings::controlType() {
    // Read as a plain integer and matched case by case, so a stored 7 becomes the default instead
    // of an invalid enum value.
    const int stored = engine::Prefs::GetInt(kControlTypeKey, static_cast<int>(kDefaultControlType));
    switch (stored) {
        case static_cast<int>(ControlType::OnScreen): return ControlType::OnScreen;
        case static_cast<int>(ControlType::KeyboardGamepad): return ControlType::KeyboardGamepad;
        default: return kDefaultControlType;
    }
}

void VehicleSettings::SetControlType(ControlType type) {
    engine::Prefs::SetInt(kControlTypeKey, static_cast<int>(type));
}

// If the store holds 1 for both flags, the wheel wins.
bool VehicleSettings::tiltSteering() { return ReadFlag(kTiltSteeringKey) && !wheelSteering(); }

void VehicleSettings::SetTiltSteering(bool on) {
    if (on) engine::Prefs::SetInt(kWheelSteeringKey, 0);
    engine::Prefs::SetInt(kTiltSteeringKey, on ? 1 : 0);
}

bool VehicleSettings::wheelSteering() { return ReadFlag(kWheelSteeringKey); }

void VehicleSettings::SetWheelSteering(bool on) {
    if (on) engine::Prefs::SetInt(kTiltSteeringKey, 0);
    engine::Prefs::SetInt(kWheelSteeringKey, on ? 1 : 0);
}

float VehicleSettings::tiltSensitivity() {
    const float stored = engine::Prefs::GetFloat(kTiltSensitivityKey, kDefaultTiltSensitivity);
    // NaN compares false with everything, so only the isfinite test catches it.
    if (!std::isfinite(stored) || stored < 0) return kDefaultTiltSensitivity;
    return std::min(stored, kMaxTiltSensitivity);
}

void VehicleSettings::SetTiltSensitivity(float sensitivity) {
    // Leaves the stored value as it was; clamp would let NaN through.
    if (!std::isfinite(sensitivity)) return;
    engine::Prefs::SetFloat(kTiltSensitivityKey, std::clamp(sensitivity, 0.0f, kMaxTiltSensitivity));
}

}  // namespace vehicle
