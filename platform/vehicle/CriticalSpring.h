// A critically damped spring: a value that chases a target as fast as it can without ever
// overshooting it. Each step solves the spring exactly for a target held still over the step,
// so sixty small steps and thirty double ones land in the same place (framerate independent).
#pragma once

#include <cmath>

#include "engine/Math.h"

namespace vehicle {

struct CriticalSpring {
    engine::Vec3 value;
    engine::Vec3 velocity;

    // `smoothTime`: roughly the seconds to close most of the gap (the spring's angular
    // frequency is 2 / smoothTime); 0 or less follows the target rigidly.
    void Step(engine::Vec3 target, float smoothTime, float dt) {
        if (smoothTime <= 0) {
            Snap(target);
            return;
        }
        if (dt <= 0) return;
        const float omega = 2.0f / smoothTime;
        const float decay = std::exp(-omega * dt);
        const engine::Vec3 offset = value - target;
        const engine::Vec3 drift = (velocity + offset * omega) * dt;
        velocity = (velocity - drift * omega) * decay;
        value = target + (offset + drift) * decay;
    }

    void Snap(engine::Vec3 target) {
        value = target;
        velocity = {};
    }
};

}  // namespace vehicle
