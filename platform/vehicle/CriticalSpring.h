// A critically damped spring: a value that chases a target as fast as it can without
// oscillating about it. Each step solves the spring exactly for a target that moves in a
// straight line at a steady speed over the step (from where the last step left it to where it
// is now), so sixty small steps and thirty double ones land in the same place: the follow is
// the same at any framerate.
#pragma once

#include <cmath>

#include "engine/Math.h"

namespace vehicle {

struct CriticalSpring {
    engine::Vec3 value;
    engine::Vec3 velocity;
    engine::Vec3 lastTarget;

    // `smoothTime`: the spring's angular frequency is 2 / smoothTime, and chasing a target at
    // a steady speed v it trails by v x smoothTime; 0 or less follows the target rigidly.
    void Step(engine::Vec3 target, float smoothTime, float dt) {
        if (smoothTime <= 0) {
            Snap(target);
            return;
        }
        if (dt <= 0) return;
        const float omega = 2.0f / smoothTime;
        const float decay = std::exp(-omega * dt);
        const engine::Vec3 targetVelocity = (target - lastTarget) * (1 / dt);
        // The offset from the moving target settles at `trail`; what is left of it decays as
        // a critically damped spring does.
        const engine::Vec3 trail = targetVelocity * (-2.0f / omega);
        const engine::Vec3 rest = value - lastTarget - trail;
        const engine::Vec3 restVelocity = velocity - targetVelocity;
        const engine::Vec3 drift = (restVelocity + rest * omega) * dt;
        value = target + trail + (rest + drift) * decay;
        velocity = targetVelocity + (restVelocity - drift * omega) * decay;
        lastTarget = target;
    }

    void Snap(engine::Vec3 target) {
        value = target;
        velocity = {};
        lastTarget = target;
    }
};

}  // namespace vehicle
