/*
 * Adds the engine's unscaled seconds to the fixed start time; while no engine runs, the start
 * itself is returned.
 */
#include "GameTimeClock.h"

#include "engine/Engine.h"
#include "engine/Time.h"

namespace app {

engine::TimePoint GameTimeClock::Now() {
    const double seconds = engine::Engine::Running() ? engine::Time::unscaledTime() : 0.0;
    return start_ + std::chrono::duration_cast<engine::TimePoint::duration>(std::chrono::duration<double>(seconds));
}

}  // namespace app
