/*
 * Polls the pages that can hide a run and stops at the first one showing; nothing is remembered
 * between calls, so the answer holds only for the moment it is asked.
 */
#include "gameplay/RunCover.h"

#include "adsdk/AdScreen.h"
#include "gameplay/InGameManager.h"
#include "remoteconfig/Gameconfigs.h"
#include "remoteconfig/OrchidMoreGames.h"

namespace game {
namespace {

bool Shown(const engine::Handle<engine::GameObject>& page) { return page && page->activeInHierarchy(); }

}  // namespace

bool RunCovered(const InGameManager& run) {
    if (Shown(run.pausePage) || adsdk::AdScreen::Get().showing()) return true;
    // Without a configuration its popups count as hidden, and the more-games panel is still asked.
    if (const Gameconfigs* config = Gameconfigs::instance.get()) {
        for (const auto* popup : {&config->menuAdPopup, &config->RatePopup, &config->SharePopup, &config->RewardsPopup,
                                  &config->LanguagesPopup, &config->ExitPageObj, &config->ExitWithInternetObj,
                                  &config->policyTextPopup}) {
            if (Shown(*popup)) return true;
        }
    }
    const OrchidMoreGames* more = OrchidMoreGames::instance.get();
    return more && Shown(more->moreGamesObj);
}

}  // namespace game
