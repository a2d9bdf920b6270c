/*
 * Computes the ease curves as plain functions of progress, with no state. Evaluate is the way in:
 * it clamps t, answers both ends itself and leaves what lies strictly between to Curve, which
 * picks the formula. The formulas rely on that, as some miss their ends slightly and others have
 * no real value outside 0 to 1.
 */
#include "tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace tween {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;          // about 10% overshoot
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElasticPeriod = 0.3f;     // fraction of the tween per swing

float PowIn(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float PowOut(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }
// The factor 2^(n-1) makes the halves meet in the middle: for n = 3 the first reaches 4 * 0.125 =
// 0.5 and the second starts at 1 - 1 / 2 = 0.5.
float PowInOut(float t, int n) {
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(n - 1)) * PowIn(t, n)
                    : 1 - std::pow(-2 * t + 2, static_cast<float>(n)) / 2;
}

// Four parabolas of the same steepness, each shifted to its own low point. Neighbours meet at 1:
// at t = 1 / d the first gives 1, and the second 0.25 + 0.75. The comma expressions shift t before
// the result is worked out.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
    if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The quarter-period shift puts the sine at -1 when t is 1, so the curve arrives at exactly 1;
// ElasticOut uses the same shift to leave from 0.
float ElasticIn(float t) {
    return -std::pow(2.0f, 10 * t - 10) * std::sin((t - 1 - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod);
}
float ElasticOut(float t) {
    return std::pow(2.0f, -10 * t) * std::sin((t - kElasticPeriod / 4) * 2 * kPi / kElasticPeriod) + 1;
}

// A damped spring that overshoots twice and settles on 1.
float Spring(float t) {
    // A negative base with the exponent 2.2 gives NaN, so t must not exceed 1.
    return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
}

// A damped swing around 0: strongest at the start, about three swings in all.
float Punch(float t) { return std::pow(2.0f, -10 * t) * std::sin(t * 2 * kPi / kElasticPeriod); }

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::easeInQuad: return PowIn(t, 2);
        case Ease::easeOutQuad: return PowOut(t, 2);
        case Ease::easeInOutQuad: return PowInOut(t, 2);
        case Ease::easeInCubic: return PowIn(t, 3);
        case Ease::easeOutCubic: return PowOut(t, 3);
        case Ease::easeInOutCubic: return PowInOut(t, 3);
        case Ease::easeInQuart: return PowIn(t, 4);
        case Ease::easeOutQuart: return PowOut(t, 4);
        case Ease::easeInOutQuart: return PowInOut(t, 4);
        case Ease::easeInQuint: return PowIn(t, 5);
        case Ease::easeOutQuint: return PowOut(t, 5);
        case Ease::easeInOutQuint: return PowInOut(t, 5);
        case Ease::easeInSine: return 1 - std::cos(t * kPi / 2);
        case Ease::easeOutSine: return std::sin(t * kPi / 2);
        case Ease::easeInOutSine: return (1 - std::cos(t * kPi)) / 2;
        // At 0 this would give 2^-10, about 0.001, which is why Evaluate answers the ends itself.
        case Ease::easeInExpo: return std::pow(2.0f, 10 * t - 10);
        case Ease::easeOutExpo: return 1 - std::pow(2.0f, -10 * t);
        case Ease::easeInOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::easeInCirc: return 1 - std::sqrt(1 - t * t);
        case Ease::easeOutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::easeInOutCirc:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (2 * t - 2) * (2 * t - 2)) + 1) / 2;
        case Ease::linear: return t;
        case Ease::spring: return Spring(t);
        case Ease::easeInBounce: return 1 - BounceOut(1 - t);
        case Ease::easeOutBounce: return BounceOut(t);
        case Ease::easeInOutBounce: return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
        // Dips below 0 before it rises, to about -0.1 near t = 0.42.
        case Ease::easeInBack: return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::easeOutBack: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::easeInOutBack: {
            const float u = 2 * t;
            // Both halves give 0.5 at t = 0.5 whatever the overshoot constant, because it cancels
            // out when u is 1.
            return t < 0.5f ? u * u * ((kBackInOut + 1) * u - kBackInOut) / 2
                            : ((u - 2) * (u - 2) * ((kBackInOut + 1) * (u - 2) + kBackInOut) + 2) / 2;
        }
        case Ease::easeInElastic: return ElasticIn(t);
        case Ease::easeOutElastic: return ElasticOut(t);
        case Ease::easeInOutElastic: {
            // Each half swings with a period of 0.45 of the half, slower than the one-sided curves.
            constexpr float w = 2 * kPi / 4.5f;
            // At t = 0.5 the sine's argument is -1.125 * w, a quarter turn back, so both halves
            // give 0.5 there.
            return t < 0.5f ? -std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * w) / 2
                            : std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * w) / 2 + 1;
        }
        case Ease::punch: return Punch(t);
    }
    // Reached only by a value that matches no enumerator; it then runs as linear.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Clamping comes first so that the exact comparisons below also catch progress that has run
    // past an end.
    t = std::clamp(t, 0.0f, 1.0f);
    // The exponential tails (expo, elastic, punch) only approach their ends; pin them.
    if (t == 0) return 0;
    if (t == 1) return ease == Ease::punch ? 0 : 1;
    return Curve(ease, t);
}

}  // namespace tween
