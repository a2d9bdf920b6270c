#include "vehicle/KeyboardDriver.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "vehicle/Ramp.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleSettings.h"

namespace vehicle {
namespace {

using engine::Input;
using engine::Key;

bool Held(Key a, Key b) { return Input::GetKey(a) || Input::GetKey(b); }

// Towards the held direction at the rise rate; back towards the centre (and through it, when
// the other way is held) at the faster return rate.
float SteerTowards(float value, float target, float riseTime, float returnTime, float dt) {
    const bool outwards = target != 0 && (value == 0 || (value > 0) == (target > 0)) && std::abs(target) > std::abs(value);
    if (outwards) return RampTowards(value, target, riseTime, dt);
    const bool crossing = (value > 0 && target < 0) || (value < 0 && target > 0);
    return RampTowards(value, crossing ? 0.0f : target, returnTime, dt);
}

}  // namespace

void KeyboardDriver::Update() {
    VehicleController* controller = GetComponent<VehicleController>();
    const bool drives = controller && controller->canControl && !controller->isAI &&
                        VehicleSettings::controlType() == ControlType::KeyboardGamepad;
    if (!drives) {
        Release(controller);
        return;
    }
    driving_ = true;
    // Unscaled time, so a held key ramps the same in slow motion.
    const float dt = engine::Time::unscaledDeltaTime();
    const float steerTarget = (Held(Key::RightArrow, Key::D) ? 1.0f : 0.0f) - (Held(Key::LeftArrow, Key::A) ? 1.0f : 0.0f);
    steer_ = SteerTowards(steer_, steerTarget, steerRiseTime, steerReturnTime, dt);
    auto pedal = [&](float value, bool held) {
        return RampTowards(value, held ? 1.0f : 0.0f, held ? pedalRiseTime : pedalFallTime, dt);
    };
    gas_ = pedal(gas_, Held(Key::UpArrow, Key::W));
    brake_ = pedal(brake_, Held(Key::DownArrow, Key::S));
    handbrake_ = pedal(handbrake_, Input::GetKey(Key::Space));
    const bool boosting = Held(Key::LeftShift, Key::RightShift);
    boost_ = RampTowards(boost_, boosting ? 1.0f : 0.0f, boosting ? boostRiseTime : pedalFallTime, dt);

    controller->SetSteer(std::clamp(steer_ + Input::steerAxis(), -1.0f, 1.0f));
    controller->SetGas(std::max(gas_, Input::gasAxis()));
    controller->SetBrake(std::max(brake_, Input::brakeAxis()));
    controller->SetHandbrake(handbrake_);
    controller->SetBoost(VehicleController::kMinBoost + boost_ * (VehicleController::kMaxBoost - VehicleController::kMinBoost));
}

// Letting go of the controller once when handing over, so a key held at the moment the player
// switches to on-screen controls does not keep the throttle open; an AI keeps what it wrote.
// This driver starts from released controls when it takes over again.
void KeyboardDriver::Release(VehicleController* controller) {
    if (driving_ && controller && !controller->isAI) {
        controller->SetGas(0);
        controller->SetBrake(0);
        controller->SetSteer(0);
        controller->SetHandbrake(0);
        controller->SetBoost(VehicleController::kMinBoost);
    }
    driving_ = false;
    steer_ = gas_ = brake_ = handbrake_ = boost_ = 0;
}

}  // namespace vehicle
