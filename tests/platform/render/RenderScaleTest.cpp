// The adaptive 3D resolution: which scale a run of frame times leads to, and how often it may change.
#include <gtest/gtest.h>

#include "render/RenderScale.h"

namespace {

using render::RenderScaleController;

// Feeds `frames` frames of `ms` each, the clock advancing by the frame time; returns the last scale.
double Feed(RenderScaleController& controller, double& clock, int frames, double ms) {
    double scale = controller.scale();
    for (int i = 0; i < frames; ++i) {
        clock += ms / 1000;
        scale = controller.AddFrame(ms, clock);
    }
    return scale;
}

TEST(RenderScale, FollowsTheFrameTimes) {
    struct Case {
        const char* what;
        double ms;
        int frames;
        double expected;
    };
    const Case cases[] = {
        {"starts at full resolution", 0, 0, 1.0},
        {"within budget but not comfortably: stays", 14, 300, 1.0},
        {"fast: already at the cap", 5, 300, 1.0},
        {"one window over budget: one step down", 20, 30, 0.9},
        {"long over budget: down to the floor", 40, 1000, 0.5},
    };
    for (const Case& c : cases) {
        RenderScaleController controller;
        double clock = 0;
        EXPECT_DOUBLE_EQ(Feed(controller, clock, c.frames, c.ms), c.expected) << c.what;
    }
}

TEST(RenderScale, HoldsEachStepForHalfASecondThenRecovers) {
    RenderScaleController controller;
    double clock = 0;
    EXPECT_DOUBLE_EQ(Feed(controller, clock, 30, 20), 0.9);
    // 30 more slow frames is only 0.6 s, but the window restarts after a step and the hold runs
    // from it: the next step comes on the first frame past both.
    EXPECT_DOUBLE_EQ(Feed(controller, clock, 24, 20), 0.9) << "under half a second since the step";
    EXPECT_DOUBLE_EQ(Feed(controller, clock, 6, 20), 0.8);
    // Comfortably fast frames climb back one step per hold to the cap.
    EXPECT_DOUBLE_EQ(Feed(controller, clock, 60, 10), 0.9);
    EXPECT_DOUBLE_EQ(Feed(controller, clock, 1000, 10), 1.0);
}

TEST(RenderScale, ASingleSlowFrameDoesNotStepDown) {
    RenderScaleController controller;
    double clock = 0;
    Feed(controller, clock, 29, 10);
    Feed(controller, clock, 1, 200);
    EXPECT_DOUBLE_EQ(Feed(controller, clock, 100, 14), 1.0);
}

}  // namespace
