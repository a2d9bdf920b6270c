// The engine's note: a looping "engine" clip on the vehicle's AudioSource whose pitch follows
// the engine speed and whose volume swells with the throttle.
#pragma once

#include "engine/Component.h"

namespace engine {
class AudioSource;
}

namespace vehicle {

class VehicleController;

class EngineSound : public engine::Component {
public:
    static constexpr float kIdlePitch = 0.6f;
    static constexpr float kRedlinePitch = 2.0f;

    // The pitch for an engine speed: idle plays low, the red line high.
    static float PitchFor(float rpm);

protected:
    void Start() override;
    void Update() override;

private:
    engine::AudioSource* source_ = nullptr;
    VehicleController* controller_ = nullptr;
    float volume_ = 0.4f;
};

}  // namespace vehicle
