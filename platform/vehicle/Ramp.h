// Moving a control's value towards where the player holds it at a steady rate, so a key or
// button takes a set time to go from one end to the other instead of jumping.
#pragma once

#include <algorithm>

namespace vehicle {

// Moves `value` towards `target` by at most dt / fullTime (the change per second of a full
// sweep of 1 in `fullTime` seconds); a fullTime of 0 or less arrives at once.
inline float RampTowards(float value, float target, float fullTime, float dt) {
    if (fullTime <= 0) return target;
    const float step = dt / fullTime;
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

}  // namespace vehicle
