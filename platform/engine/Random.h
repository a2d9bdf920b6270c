// Random ranges: integers with an exclusive upper bound, floats with an inclusive one. Seedable.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(std::uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);    // min when the range is empty
    static float Range(float minInclusive, float maxInclusive);
    static float value();                                     // [0, 1]
};

}  // namespace engine
