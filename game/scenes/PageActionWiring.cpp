// Gives the page actions their reach into the folders above game/remoteconfig, and the rewards
// theirs into the pages.
#include "ads/AdsController.h"
#include "garage/UpgradeManagerold.h"
#include "pages/LevelComplete.h"
#include "pages/LevelSelectionManager.h"
#include "pages/MenuManager.h"
#include "ui/SoundManager.h"
#include "remoteconfig/PageActionHooks.h"
#include "rewards/DailyBonusController.h"
#include "rewards/RewardHooks.h"
#include "scenes/SceneBuilders.h"

namespace game::scenes {

void WirePageActions() {
    PageActionHooks& hooks = PageActionHooks::Get();
    hooks.showInterstitialAd = [] {
        if (AdsController::instance) AdsController::instance->ShowInterstitialAd();
    };
    hooks.checkDailyBonus = [] {
        if (DailyBonusController::myScript) DailyBonusController::myScript->CheckDailyBonus();
    };
    hooks.playButtonSound = [] { SoundManager::Click(); };
    hooks.openPageCoinText = []() -> engine::Text* {
        if (MenuManager::instance) return MenuManager::instance->totalCoinsText.get();
        if (LevelSelectionManager::Instance) return LevelSelectionManager::Instance->totalCoinsText.get();
        if (UpgradeManagerold::Instance) return UpgradeManagerold::Instance->totalCoinsText.get();
        return nullptr;
    };
    RewardHooks& rewards = RewardHooks::Get();
    rewards.levelCompleteOfferCoins = []() -> std::optional<int> {
        if (!LevelComplete::instance) return std::nullopt;
        return LevelComplete::instance->fourTimesScore;
    };
    rewards.closeLevelCompleteOffer = [] {
        if (LevelComplete::instance) engine::SetActive(LevelComplete::instance->fourtimesScorevideoBtn, false);
    };
}

}  // namespace game::scenes
