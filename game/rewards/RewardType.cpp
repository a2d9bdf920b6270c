/*
 * Turns a reward kind into its log name.
 */
#include "rewards/RewardType.h"

namespace game {

std::string_view RewardTypeName(RewardType type) {
    // Without a default case a compiler can warn about an unnamed new kind; a stored 6 falls
    // through to "unknown".
    switch (type) {
        case RewardType::coins: return "coins";
        case RewardType::doublesCoins: return "doublesCoins";
        case RewardType::getfullnitro: return "getfullnitro";
        case RewardType::extraLives: return "extraLives";
        case RewardType::lcFourTimesScore: return "lcFourTimesScore";
        case RewardType::watchVideoToUnlockUpgrade: return "watchVideoToUnlockUpgrade";
    }
    return "unknown";
}

}  // namespace game
