/*
 * Shapes a looping engine clip from the controller's state: pitch follows the revs at once, while
 * volume lags behind the throttle. Without both components on the object, Update does nothing.
 */
#include "vehicle/EngineSound.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioSource.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleDynamics.h"

namespace vehicle {

float EngineSound::PitchFor(float rpm) {
    const float t = (rpm - VehicleDynamics::kIdleRpm) / (VehicleDynamics::kMaxRpm - VehicleDynamics::kIdleRpm);
    // Revs outside the idle-to-maximum range hold the end pitches.
    return kIdlePitch + (kRedlinePitch - kIdlePitch) * std::clamp(t, 0.0f, 1.0f);
}

void EngineSound::Start() {
    source_ = GetComponent<engine::AudioSource>();
    controller_ = GetComponent<VehicleController>();
    // A source already playing keeps its own clip.
    if (source_ && !source_->isPlaying()) {
        source_->clip = "engine";
        source_->loop = true;
        source_->Play();
    }
}

void EngineSound::Update() {
    if (!source_ || !controller_) return;
    source_->SetPitch(PitchFor(controller_->engineRpm()));
    // Volume eases toward the throttle, so a tap on the gas does not click.
    const float gas = std::isfinite(controller_->gasInput) ? std::clamp(controller_->gasInput, 0.0f, 1.0f) : 0.0f;
    const float target = 0.35f + 0.45f * gas;
    // At 60 frames a second this closes about 13% of the gap; the cap stops frames over 0.125 s
    // overshooting.
    volume_ += (target - volume_) * std::min(1.0f, engine::Time::deltaTime() * 8);
    source_->SetVolume(volume_);
}

}  // namespace vehicle
