/*
 * Keeps the single RewardHooks object, made on the first Get.
 */
#include "rewards/RewardHooks.h"

namespace game {

RewardHooks& RewardHooks::Get() {
    static RewardHooks hooks;
    return hooks;
}

}  // namespace game
