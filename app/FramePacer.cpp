#include "FramePacer.h"

namespace app {

// 2% above the rate the display gives: SDL rounds it to whole hertz, and a pace slower than the
// true refresh would hold back frames that vsync would show, so some would wait a whole refresh.
FramePacer::FramePacer(int refreshRate)
    : period_(std::chrono::nanoseconds(50'000'000'000LL / (51LL * (refreshRate > 0 ? refreshRate : 60)))) {}

FramePacer::Clock::time_point FramePacer::NextFrameAt(Clock::time_point frameStart) {
    // Following the previous deadline rather than frameStart + period keeps the average rate
    // exact when each wake-up comes a little late.
    next_ += period_;
    if (next_ <= frameStart || next_ > frameStart + period_) next_ = frameStart + period_;
    return next_;
}

}  // namespace app
