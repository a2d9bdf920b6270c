// Ease curves: each maps the linear progress t of a tween (0 to 1) to the fraction of the way
// from its start value to its end value. Every curve maps 0 to 0 and 1 to 1, except punch,
// which swings around 0 and returns to 0 (a punch tween adds it, scaled by its amount, to the
// start value). Back, elastic and spring overshoot on the way.
// The enumeration values are stored in scene data: never renumber them.
#pragma once

namespace tween {

enum class Ease {
    easeInQuad = 0,
    easeOutQuad = 1,
    easeInOutQuad = 2,
    easeInCubic = 3,
    easeOutCubic = 4,
    easeInOutCubic = 5,
    easeInQuart = 6,
    easeOutQuart = 7,
    easeInOutQuart = 8,
    easeInQuint = 9,
    easeOutQuint = 10,
    easeInOutQuint = 11,
    easeInSine = 12,
    easeOutSine = 13,
    easeInOutSine = 14,
    easeInExpo = 15,
    easeOutExpo = 16,
    easeInOutExpo = 17,
    easeInCirc = 18,
    easeOutCirc = 19,
    easeInOutCirc = 20,
    linear = 21,
    spring = 22,
    easeInBounce = 23,
    easeOutBounce = 24,
    easeInOutBounce = 25,
    easeInBack = 26,
    easeOutBack = 27,
    easeInOutBack = 28,
    easeInElastic = 29,
    easeOutElastic = 30,
    easeInOutElastic = 31,
    punch = 32,
};

// The curve at t; t outside 0..1 is clamped.
float Evaluate(Ease ease, float t);

}  // namespace tween
