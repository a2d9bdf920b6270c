// The wall clock of a screenshot run: it starts at `--now` and runs on with the game's unscaled
// time, not the real one. A screenshot run steps fixed game time as fast as it can draw, so on
// a real-time clock a countdown on the page would read differently from run to run.
#pragma once

#include "engine/WallClock.h"

namespace app {

class GameTimeClock : public engine::Clock {
public:
    explicit GameTimeClock(engine::TimePoint start) : start_(start) {}
    engine::TimePoint Now() override;

private:
    engine::TimePoint start_;
};

}  // namespace app
