// What a rewarded video pays. The values are stored in scene data: never renumber them.
#pragma once

#include <string_view>

namespace game {

enum class RewardType {
    coins = 0,
    doublesCoins = 1,
    getfullnitro = 2,
    extraLives = 3,
    lcFourTimesScore = 4,
    watchVideoToUnlockUpgrade = 5,
};

// The kind's name as the logs write it; "unknown" for a value outside the list.
std::string_view RewardTypeName(RewardType type);

}  // namespace game
