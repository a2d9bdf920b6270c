#include "rewards/WelcomeBonus.h"

#include <string>

#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "progress/GameEnumsManager.h"
#include "remoteconfig/Gameconfigs.h"

namespace game {

const engine::MethodTable& WelcomeBonus::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("TakeBounusBtn", &WelcomeBonus::TakeBounusBtn),
        engine::Method("OkayBtn", &WelcomeBonus::OkayBtn),
    }};
    return table;
}

void WelcomeBonus::TakeBounusBtn() {
    if (oldPopup) oldPopup->SetActive(false);
    if (ClaimedPopup) ClaimedPopup->SetActive(true);
}

void WelcomeBonus::OkayBtn() {
    Gameconfigs* configs = Gameconfigs::instance.get();
    if (!configs) return;
    const bool alreadyPaid = engine::Prefs::GetString(Gameconfigs::welcomeBonus) == "true";
    // The mark goes first: if the coins' write fails after it, the bonus is lost once rather
    // than paid again at every start.
    const bool paid = !alreadyPaid && engine::Prefs::SetString(Gameconfigs::welcomeBonus, "true");
    if (paid) GameEnumsManager::AddCoins(configs->WelcomeBonus);
    gameObject().SetActive(false);
    if (configs->loadingPage) configs->loadingPage->SetActive(true);
    engine::SceneManager::LoadScene(configs->NextSceneName);
    if (paid) configs->ShowToast(std::to_string(configs->WelcomeBonus) + " Coins added Successfully.");
}

}  // namespace game
