/*
 * Fills the coin label when the menu wakes, reports the menu to the page actions whenever it is
 * enabled, and loads the sample level selection on play.
 */
#include "pages/MenuSample.h"

#include <string>

#include "engine/MethodTable.h"
#include "progress/SceneChange.h"
#include "progress/GameEnums.h"
#include "progress/SceneNames.h"
#include "remoteconfig/Gameconfigs.h"

namespace game {

const engine::MethodTable& MenuSample::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("PlayBtnclicked", &MenuSample::PlayBtnclicked),
        engine::Method("UpdateCoinsInMenu", &MenuSample::UpdateCoinsInMenu),
    }};
    return table;
}

void MenuSample::Awake() {
    instance = this;
    if (auto* text = coinsTxt.get()) text->text = std::to_string(GameEnums::TotalCoins());
}

void MenuSample::OnEnable() {
    // Tied to enabling rather than to a single start, so a menu hidden and shown again reports
    // itself again; without a configuration nothing is reported.
    if (Gameconfigs::instance) Gameconfigs::instance->RunActions(Pagetype::menu, 1, 0);
}

void MenuSample::PlayBtnclicked() { SceneChange::Load(scenes::kLevelSelectionSample); }

void MenuSample::UpdateCoinsInMenu(int coins) {
    const int balance = GameEnums::AddCoins(coins);
    if (auto* text = coinsTxt.get()) text->text = std::to_string(balance);
}

}  // namespace game
