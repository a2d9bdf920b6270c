// Gives the page actions their reach into the folders above game/remoteconfig.
#include "ads/AdsController.h"
#include "pages/SoundManager.h"
#include "remoteconfig/PageActionHooks.h"
#include "scenes/SceneBuilders.h"

namespace game::scenes {

void WirePageActions() {
    PageActionHooks& hooks = PageActionHooks::Get();
    hooks.showInterstitialAd = [] {
        if (AdsController::instance) AdsController::instance->ShowInterstitialAd();
    };
    hooks.playButtonSound = [] { SoundManager::Click(); };
}

}  // namespace game::scenes
