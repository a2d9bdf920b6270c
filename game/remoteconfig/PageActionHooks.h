// What the page actions and the more-games panel reach in the game folders above this one: the
// ad mediator, the daily bonus, the sound manager and the pages' coin texts. The scene table
// fills these in when it registers the scenes (game/scenes/PageActionWiring.cpp); one left
// empty skips its step, as a missing singleton does.
#pragma once

#include <functional>

#include "engine/ui/Graphic.h"

namespace game {

struct PageActionHooks {
    std::function<void()> showInterstitialAd;  // AdsController.instance->ShowInterstitialAd()
    std::function<void()> checkDailyBonus;     // DailyBonusController.myScript->CheckDailyBonus()
    std::function<void()> playButtonSound;     // SoundManager.instance->PlayButtonSound()
    // The coin text of the first page that exists among the main menu, the level selection and
    // the upgrade page, or null when none does.
    std::function<engine::Text*()> openPageCoinText;
    // A page takes the back key itself, so the exit page stays shut: a level or free-roam run
    // on screen (its pause panel takes it), or the controls page waiting for a key.
    std::function<bool()> backKeyTaken;
    // Whether the main menu's page is up (not left for its settings panel or another scene).
    std::function<bool()> menuPageShown;

    static PageActionHooks& Get();
};

}  // namespace game
