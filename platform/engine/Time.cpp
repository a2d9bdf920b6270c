/*
 * Advances the frame's clocks and serves them through static getters that read the running
 * engine's TimeState.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/Engine.h"

namespace engine {

void TimeState::Advance(float unscaledDelta) {
    // A negative delta counts as 0, so unscaled time never runs backwards.
    unscaledDelta = std::max(unscaledDelta, 0.0f);
    unscaledDeltaTime = unscaledDelta;
    // At time scale 0.5, a frame of 0.02 seconds adds 0.01 to game time and 0.02 to unscaled time.
    deltaTime = unscaledDelta * timeScale;
    unscaledTime += unscaledDelta;
    time += deltaTime;
    ++frameCount;
}

float Time::deltaTime() { return Engine::Get().time().deltaTime; }
float Time::unscaledDeltaTime() { return Engine::Get().time().unscaledDeltaTime; }
double Time::time() { return Engine::Get().time().time; }
double Time::unscaledTime() { return Engine::Get().time().unscaledTime; }
float Time::timeScale() { return Engine::Get().time().timeScale; }
void Time::SetTimeScale(float scale) { Engine::Get().time().timeScale = std::max(scale, 0.0f); }
float Time::fixedDeltaTime() { return Engine::Get().time().fixedDeltaTime; }
std::int64_t Time::frameCount() { return Engine::Get().time().frameCount; }

}  // namespace engine
