// Keeps the desktop loop at the display's refresh rate where vsync does not hold it back
// (a virtual display, a driver that ignores the swap interval): without it a still page
// redraws as fast as the CPU allows and costs several cores.
#pragma once

#include <chrono>

namespace app {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    // `refreshRate` in Hz; 0 or less means unknown and paces at 60 Hz. The pace is a little
    // faster than the rate, so where vsync works it alone decides.
    explicit FramePacer(int refreshRate);

    std::chrono::nanoseconds period() const { return period_; }
    // The moment the frame that started at `frameStart` may hand over to the next one. A frame
    // that starts more than a period late starts the schedule afresh instead of rushing the
    // frames after it.
    Clock::time_point NextFrameAt(Clock::time_point frameStart);

private:
    std::chrono::nanoseconds period_;
    Clock::time_point next_{};
};

}  // namespace app
