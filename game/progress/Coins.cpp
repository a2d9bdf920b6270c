/*
 * Adds in 64 bits, where two 32-bit values cannot overflow, then clamps: 2147483647 plus 1 stays
 * 2147483647.
 */
#include "progress/Coins.h"

#include <limits>

namespace game {

int SaturatingAdd(int balance, int delta) {
    long long sum = static_cast<long long>(balance) + delta;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

}  // namespace game
