// Frame time. Game time is scaled by the time scale (0 pauses it); unscaled time is not.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;
    float deltaTime = 0;          // scaled seconds of this frame
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    double fixedAccumulator = 0;
    std::int64_t frameCount = 0;

    void Advance(float unscaledDelta);
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);  // negative values are taken as 0
    static float fixedDeltaTime();
    static std::int64_t frameCount();
};

}  // namespace engine
