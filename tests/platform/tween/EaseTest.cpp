/*
 * Compares the easing curves with a table of known values at a quarter and half of the way, and
 * checks how they behave at and beyond their ends. One table drives both the value test and the
 * end test, so a curve added to it gets both checks. The last test covers progress outside 0..1
 * separately.
 */
#include <gtest/gtest.h>

#include "tween/Ease.h"

using tween::Ease;
using tween::Evaluate;

namespace {

// Keyed by the number scenes store, so a renumbered curve fails here too.
struct Curve {
    // Cast straight to `Ease` by the tests; the name only labels a failure.
    int stored;
    const char* name;
    float quarter;  // value at t = 0.25
    float half;     // value at t = 0.5
};

// Results may leave 0..1: easeOutBack reaches 1.08770 halfway. For a plain row, easeInQuad gives
// 0.25 * 0.25 = 0.0625 and 0.5 * 0.5 = 0.25.
constexpr Curve kCurves[] = {
    {0, "easeInQuad", 0.06250f, 0.25000f},        {1, "easeOutQuad", 0.43750f, 0.75000f},
    {2, "easeInOutQuad", 0.12500f, 0.50000f},     {3, "easeInCubic", 0.01562f, 0.12500f},
    {4, "easeOutCubic", 0.57812f, 0.87500f},      {5, "easeInOutCubic", 0.06250f, 0.50000f},
    {6, "easeInQuart", 0.00391f, 0.06250f},       {7, "easeOutQuart", 0.68359f, 0.93750f},
    {8, "easeInOutQuart", 0.03125f, 0.50000f},    {9, "easeInQuint", 0.00098f, 0.03125f},
    {10, "easeOutQuint", 0.76270f, 0.96875f},     {11, "easeInOutQuint", 0.01562f, 0.50000f},
    {12, "easeInSine", 0.07612f, 0.29289f},       {13, "easeOutSine", 0.38268f, 0.70711f},
    {14, "easeInOutSine", 0.14645f, 0.50000f},    {15, "easeInExpo", 0.00552f, 0.03125f},
    {16, "easeOutExpo", 0.82322f, 0.96875f},      {17, "easeInOutExpo", 0.01562f, 0.50000f},
    {18, "easeInCirc", 0.03175f, 0.13397f},       {19, "easeOutCirc", 0.66144f, 0.86603f},
    {20, "easeInOutCirc", 0.06699f, 0.50000f},    {21, "linear", 0.25000f, 0.50000f},
    {22, "spring", 0.66334f, 1.05102f},           {23, "easeInBounce", 0.02734f, 0.23438f},
    {24, "easeOutBounce", 0.47266f, 0.76562f},    {25, "easeInOutBounce", 0.11719f, 0.50000f},
    {26, "easeInBack", -0.06414f, -0.08770f},     {27, "easeOutBack", 0.81741f, 1.08770f},
    {28, "easeInOutBack", -0.09968f, 0.50000f},   {29, "easeInElastic", -0.00552f, -0.01563f},
    {30, "easeOutElastic", 0.91161f, 1.01562f},   {31, "easeInOutElastic", 0.01197f, 0.50000f},
    {32, "punch", -0.15309f, -0.02706f},
};

TEST(EaseCurves, EveryCurveHitsItsEndsAndKnownMidpoints) {
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        const Ease ease = static_cast<Ease>(c.stored);
        // The ends are compared exactly, while the midpoints get a tolerance because the table is
        // rounded to five decimals.
        EXPECT_EQ(Evaluate(ease, 0), 0.0f);
        EXPECT_EQ(Evaluate(ease, 1), ease == Ease::punch ? 0.0f : 1.0f) << "punch swings back to 0";
        EXPECT_NEAR(Evaluate(ease, 0.25f), c.quarter, 1e-4f);
        EXPECT_NEAR(Evaluate(ease, 0.5f), c.half, 1e-4f);
    }
}

TEST(EaseCurves, ApproachTheirEndsWithoutAJump) {
    // The exponential tails are pinned at 0 and 1; just inside them the curve must already be close.
    for (const Curve& c : kCurves) {
        SCOPED_TRACE(c.name);
        const Ease ease = static_cast<Ease>(c.stored);
        // An unpinned tail such as 2^-10, about 0.001, passes the 0.01 margin, but a curve that
        // leaps to its pinned end does not.
        EXPECT_NEAR(Evaluate(ease, 1e-6f), 0.0f, 0.01f);
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-6f), ease == Ease::punch ? 0.0f : 1.0f, 0.01f);
    }
}

// Both curves overshoot within the tween, so it is the progress that must be clamped and not the
// result.
TEST(EaseCurves, ClampProgressOutsideTheTween) {
    EXPECT_EQ(Evaluate(Ease::easeOutBack, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(Ease::easeInElastic, 1.5f), 1.0f);
}

}  // namespace
