// Gives the page actions their reach into the folders above game/remoteconfig, and the rewards
// theirs into the pages.
#include "ads/AdsController.h"
#include "gameplay/InGameManager.h"
#include "garage/UpgradeManagerold.h"
#include "pages/ControlsPage.h"
#include "pages/LevelComplete.h"
#include "pages/LevelSelectionManager.h"
#include "pages/MenuManager.h"
#include "ui/SoundManager.h"
#include "remoteconfig/PageActionHooks.h"
#include "rewards/DailyBonusController.h"
#include "rewards/RewardHooks.h"
#include "scenes/SceneBuilders.h"

namespace game::scenes {

// Apart from the click sound, the hooks look up their page or controller when called, not when
// wired. They can therefore be set before any page exists, and they keep working as scenes come
// and go.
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
        // The first manager present decides, in this order, even if its own text is unset. Null
        // tells the caller that no page with a balance is open.
        if (MenuManager::instance) return MenuManager::instance->totalCoinsText.get();
        if (LevelSelectionManager::Instance) return LevelSelectionManager::Instance->totalCoinsText.get();
        if (UpgradeManagerold::Instance) return UpgradeManagerold::Instance->totalCoinsText.get();
        return nullptr;
    };
    hooks.backKeyTaken = [] {
        const InGameManager* run = InGameManager::instance.get();
        // A visible driving canvas claims the key outright; only otherwise is the controls page
        // asked.
        if (run && run->drivingCanvas && run->drivingCanvas->activeInHierarchy()) return true;
        const ControlsPage* controls = ControlsPage::instance.get();
        return controls && controls->takesBackKey();
    };
    RewardHooks& rewards = RewardHooks::Get();
    rewards.levelCompleteOfferCoins = []() -> std::optional<int> {
        // No value means there is no level-complete page, which stays distinct from an offer of 0
        // coins.
        if (!LevelComplete::instance) return std::nullopt;
        return LevelComplete::instance->fourTimesScore;
    };
    rewards.closeLevelCompleteOffer = [] {
        if (LevelComplete::instance) engine::SetActive(LevelComplete::instance->fourtimesScorevideoBtn, false);
    };
    // A menu without MenuManager (the sample pages) has no settings panel to leave for.
    hooks.menuPageShown = [] {
        const MenuManager* menu = MenuManager::instance.get();
        // False only when a menu has a page and that page is hidden, itself or through a parent.
        return !menu || !menu->menuPage || menu->menuPage->activeInHierarchy();
    };
}

}  // namespace game::scenes
