// Keeps a run that steps game time faster than the clock (headless, a screenshot) from running
// ahead of its web requests: while a request is pending, each frame waits until the wall clock
// has caught up with the game time stepped since the request started, so the host's answer (or
// its timeout) comes at the game time it would in a player's run. Between requests the run goes
// on at full speed, and a file:// answer, which takes a millisecond or so, costs about a frame.
#pragma once

#include <chrono>

namespace app {

class WebPacing {
public:
    // Before a frame of `step` seconds of game time.
    void BeforeFrame(double step);

private:
    using Clock = std::chrono::steady_clock;
    bool waiting_ = false;
    Clock::time_point since_;   // when the pending requests began
    double gameSince_ = 0;      // game time stepped since then
};

}  // namespace app
