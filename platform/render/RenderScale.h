// Picks the resolution scale of the 3D pass from measured frame times, so a slow GPU (or a
// software rasteriser, whose cost is pixels) holds the frame budget by drawing fewer pixels.
// No GL: the renderer feeds it one frame duration a frame and draws at the scale it returns.
#pragma once

#include "render/FrameTimes.h"

namespace render {

class RenderScaleController {
public:
    static constexpr double kBudgetMs = 1000.0 / 60;
    static constexpr int kWindow = 30;             // frames a decision looks at
    static constexpr double kHoldSeconds = 0.5;    // least time between two changes
    static constexpr double kComfortable = 0.7;    // of the budget: room to draw more pixels

    // One frame took `milliseconds`, ending at `nowSeconds` (any steady clock); returns the
    // scale for the next frame: 1.0 down to 0.5 in steps of 0.1.
    double AddFrame(double milliseconds, double nowSeconds);
    double scale() const { return tenths_ / 10.0; }

private:
    int tenths_ = 10;  // whole tenths, so repeated steps land exactly on 1.0 again
    FrameTimes recent_{kWindow};
    double lastChange_ = 0;
    bool changed_ = false;  // no change yet: the first decision needs no hold
};

}  // namespace render
