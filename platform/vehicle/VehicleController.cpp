/*
 * Holds the inputs a driver writes and turns them into values fit for the physics step. The
 * setters filter on the way in, but the fields are public, so ReadInputs checks them all again
 * before handing them on. ReportMotion carries the vehicle's motion back for the getters. Enabled
 * controllers are also kept in one shared list, which they join and leave as they are enabled,
 * disabled or destroyed.
 */
#include "vehicle/VehicleController.h"

#include <algorithm>
#include <cmath>

namespace vehicle {
namespace {

std::vector<VehicleController*>& Registry() {
    static std::vector<VehicleController*> controllers;
    return controllers;
}

// Writes value into field clamped to [lo, hi]; a non-finite value leaves the field alone.
void Write(float& field, float value, float lo, float hi) {
    if (std::isfinite(value)) field = std::clamp(value, lo, hi);
}

// Brings a directly written field back into range, or back to its last good value.
float Validate(float& field, float& lastGood, float lo, float hi) {
    // Must come before the clamp, which would let NaN through. A gas of 3 is stored as 1; if NaN
    // is written next, the field returns to 1.
    if (!std::isfinite(field)) field = lastGood;
    field = std::clamp(field, lo, hi);
    lastGood = field;
    return field;
}

}  // namespace

void VehicleController::SetGas(float value) { Write(gasInput, value, 0, 1); }
void VehicleController::SetBrake(float value) { Write(brakeInput, value, 0, 1); }
void VehicleController::SetSteer(float value) { Write(steerInput, value, -1, 1); }
void VehicleController::SetHandbrake(float value) { Write(handbrakeInput, value, 0, 1); }
void VehicleController::SetBoost(float value) { Write(boostInput, value, kMinBoost, kMaxBoost); }

DriveInputs VehicleController::ReadInputs() {
    DriveInputs in;
    in.gas = Validate(gasInput, lastGood_.gas, 0, 1);
    in.brake = Validate(brakeInput, lastGood_.brake, 0, 1);
    in.steer = Validate(steerInput, lastGood_.steer, -1, 1);
    in.handbrake = Validate(handbrakeInput, lastGood_.handbrake, 0, 1);
    in.boost = Validate(boostInput, lastGood_.boost, kMinBoost, kMaxBoost);
    // Checked after the validation, so bad values are repaired and the last good ones kept up to
    // date even while control is off.
    if (!canControl) return DriveInputs{};
    return in;
}

void VehicleController::ReportMotion(float speed, float engineRpm, bool grounded) {
    speed_ = speed;
    engineRpm_ = engineRpm;
    grounded_ = grounded;
}

// This is the live list, not a copy: enabling or disabling a controller while looping over it
// changes the list underneath.
const std::vector<VehicleController*>& VehicleController::All() { return Registry(); }

void VehicleController::OnEnable() { Registry().push_back(this); }

// Erasing a pointer that is not in the list does nothing, so the destructor may repeat this.
void VehicleController::OnDisable() { std::erase(Registry(), this); }

// A scene torn down with the engine destroys its components without disabling them first.
VehicleController::~VehicleController() { std::erase(Registry(), this); }

const engine::MethodTable& VehicleController::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("SetGas", &VehicleController::SetGas),
        engine::Method("SetBrake", &VehicleController::SetBrake),
        engine::Method("SetSteer", &VehicleController::SetSteer),
        engine::Method("SetHandbrake", &VehicleController::SetHandbrake),
        engine::Method("SetBoost", &VehicleController::SetBoost),
    }};
    return table;
}

}  // namespace vehicle
