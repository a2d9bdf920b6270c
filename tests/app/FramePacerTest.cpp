#include <gtest/gtest.h>

#include "FramePacer.h"

namespace {

using namespace std::chrono_literals;
using app::FramePacer;

// Just above the refresh rate (by 2%), so a display whose rate was rounded down still gets
// every frame vsync would show.
TEST(FramePacer, PacesJustAboveTheRefreshRateOrSixtyWhenUnknown) {
    const std::pair<int, std::chrono::nanoseconds> cases[] = {{60, 16'339'869ns}, {144, 6'808'278ns},
                                                              {0, 16'339'869ns}, {-1, 16'339'869ns}};
    for (const auto& [hz, period] : cases) EXPECT_EQ(FramePacer(hz).period(), period) << hz;
}

TEST(FramePacer, KeepsTheAverageRateWhenWakingLateAndRestartsAfterAStall) {
    FramePacer pacer(60);
    const auto p = pacer.period();
    const FramePacer::Clock::time_point t0{1s};
    EXPECT_EQ(pacer.NextFrameAt(t0), t0 + p);
    // Woken 1 ms late: the next deadline stays on the grid.
    EXPECT_EQ(pacer.NextFrameAt(t0 + p + 1ms), t0 + 2 * p);
    // A frame that ran long lands on the grid's next slot without a burst of short frames.
    EXPECT_EQ(pacer.NextFrameAt(t0 + 2 * p + 3 * p / 4), t0 + 3 * p);
    // A stall of seconds starts the grid afresh.
    EXPECT_EQ(pacer.NextFrameAt(t0 + 5s), t0 + 5s + p);
}

}  // namespace
