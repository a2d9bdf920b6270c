/*
 * Draws integers and floats from one shared Mersenne Twister, so the order of all draws matters
 * when a seeded sequence is to be repeated.
 */
#include "engine/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Generator() {
    // Created on first use with a seed from the system; InitState replaces that state.
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<long long> dist(minInclusive, static_cast<long long>(maxExclusive) - 1);
    return static_cast<int>(dist(Generator()));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    // This distribution excludes its upper end, so the end is moved one float up to make the
    // maximum reachable; the min below cuts off anything above it.
    std::uniform_real_distribution<float> dist(minInclusive, std::nextafter(maxInclusive, maxInclusive + 1.0f));
    return std::min(dist(Generator()), maxInclusive);
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
