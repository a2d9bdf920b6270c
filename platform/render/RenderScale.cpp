#include "render/RenderScale.h"

namespace render {

double RenderScaleController::AddFrame(double milliseconds, double nowSeconds) {
    recent_.Add(milliseconds);
    // A full window of frames drawn at the current scale, and a while since the last step, so a
    // single slow frame or the frames just after a change cannot swing it back and forth.
    if (static_cast<int>(recent_.count()) < kWindow || (changed_ && nowSeconds - lastChange_ < kHoldSeconds)) {
        return scale();
    }
    // p90 rather than the mean: the budget is missed by the slow frames.
    const double p90 = recent_.Percentile(90);
    int next = tenths_;
    if (p90 > kBudgetMs && tenths_ > 5) {
        next = tenths_ - 1;
    } else if (p90 < kComfortable * kBudgetMs && tenths_ < 10) {
        next = tenths_ + 1;
    }
    if (next != tenths_) {
        tenths_ = next;
        recent_ = FrameTimes(kWindow);
        lastChange_ = nowSeconds;
        changed_ = true;
    }
    return scale();
}

}  // namespace render
