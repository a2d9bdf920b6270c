#include <gtest/gtest.h>

#include "FramePacer.h"

namespace {

using namespace std::chrono_literals;
using app::FramePacer;

TEST(FramePacer, PacesAtTheRefreshRateOrSixtyWhenUnknown) {
    const std::pair<int, std::chrono::nanoseconds> cases[] = {{60, 16'666'666ns}, {144, 6'944'444ns},
                                                              {0, 16'666'666ns}, {-1, 16'666'666ns}};
    for (const auto& [hz, period] : cases) EXPECT_EQ(FramePacer(hz).period(), period) << hz;
}

TEST(FramePacer, KeepsTheAverageRateWhenWakingLateAndRestartsAfterAStall) {
    FramePacer pacer(50);  // 20 ms
    const FramePacer::Clock::time_point t0{1s};
    EXPECT_EQ(pacer.NextFrameAt(t0), t0 + 20ms);
    // Woken 1 ms late: the next deadline stays on the 20 ms grid.
    EXPECT_EQ(pacer.NextFrameAt(t0 + 21ms), t0 + 40ms);
    // A frame that ran long lands on the grid's next slot without a burst of short frames.
    EXPECT_EQ(pacer.NextFrameAt(t0 + 55ms), t0 + 60ms);
    // A stall of seconds starts the grid afresh.
    EXPECT_EQ(pacer.NextFrameAt(t0 + 5s), t0 + 5s + 20ms);
}

}  // namespace
