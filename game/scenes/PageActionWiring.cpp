// Gives the page actions their reach into the folders above game/remoteconfig.
#include "ads/AdsController.h"
#include "garage/UpgradeManagerold.h"
#include "pages/LevelSelectionManager.h"
#include "pages/MenuManager.h"
#include "pages/SoundManager.h"
#include "remoteconfig/PageActionHooks.h"
#include "rewards/DailyBonusController.h"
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
    // A menu without MenuManager (the sample pages) has no settings panel to leave for.
    hooks.menuPageShown = [] {
        const MenuManager* menu = MenuManager::instance.get();
        return !menu || !menu->menuPage || menu->menuPage->activeInHierarchy();
    };
}

}  // namespace game::scenes
