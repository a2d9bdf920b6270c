/*
 * Shows the balance on opening and turns each button's name into a scene change or a call on the
 * remote configuration. All buttons come in through OnButtonClickEvent, which clicks and hides the
 * ad before it looks at the name, so an unknown name does just those two things.
 */
#include "pages/LevelFail.h"

#include "pages/ModeSelectManager.h"
#include "progress/SceneChange.h"
#include "ui/SoundManager.h"
#include "progress/GameEnumsManager.h"
#include "remoteconfig/Gameconfigs.h"
#include "remoteconfig/OrchidMoreGames.h"

namespace game {

const engine::MethodTable& LevelFail::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("OnButtonClickEvent", &LevelFail::OnButtonClickEvent),
    }};
    return table;
}

void LevelFail::Awake() { instance = this; }

void LevelFail::Start() {
    if (SoundManager* sound = SoundManager::instance.get()) {
        // The order matters: StopAll after PlaySound would cut off the menu sound just started.
        sound->StopAll();
        sound->PlaySound(sound->Sound_Menu.get());
    }
    if (totalCoinsText) totalCoinsText->text = std::to_string(GameEnumsManager::TotalCoins());
    if (Gameconfigs::instance) Gameconfigs::instance->RunActions(Pagetype::levelfail, 1, 0);
}

void LevelFail::OnButtonClickEvent(std::string BtnName) {
    SoundManager::Click();
    if (OrchidMoreGames::instance) OrchidMoreGames::instance->DisableLCAd();
    if (BtnName == "RetryBtn") {
        const ModeType mode = ModeSelectManager::modetype;
        if (mode == ModeType::Levels || mode == ModeType::multiplayer) SceneChange::ViaLoading("LevelSelection");
        // A special event is tried again from mode selection, as free roam is.
        if (mode == ModeType::freeRoam || mode == ModeType::specialEvent) SceneChange::ViaLoading("ModeSelection");
    }
    if (Gameconfigs* config = Gameconfigs::instance.get()) {
        if (BtnName == "ShareBtn") config->ShareOurGame();
        if (BtnName == "MoreGamesBtn") config->ShowMoreGames();
        if (BtnName == "RateUsBtn") config->RateOurGame();
    }
    // Leaving adds no coins, so a second press in the same frame has nothing to pay twice.
    if (BtnName == "HomeBtn") SceneChange::ViaLoading("MenuScene");
    if (BtnName == "CarsBtn") SceneChange::ViaLoading("CarSelection");
}

}  // namespace game
