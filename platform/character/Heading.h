// Headings about the vertical axis, in degrees, as the character and its camera turn.
#pragma once

#include <cmath>

namespace character {

// The shortest turn from one heading to another, in degrees (-180 to 180).
inline float DeltaAngle(float from, float to) {
    float d = std::fmod(to - from + 540.0f, 360.0f);
    if (d < 0) d += 360.0f;
    return d - 180.0f;
}

}  // namespace character
