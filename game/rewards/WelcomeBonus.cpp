#include "rewards/WelcomeBonus.h"

#include <string>

#include "engine/Prefs.h"
#include "progress/SceneChange.h"
#include "remoteconfig/Gameconfigs.h"
#include "rewards/RewardPayout.h"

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
    // The mark and the coins in one transaction: a refused write or a crash leaves both
    // unwritten (the bonus is offered again at the next start), never the mark without the coins.
    const bool paid = !alreadyPaid && engine::Prefs::SetAll({{Gameconfigs::welcomeBonus, std::string("true")},
                                                             CoinsWrite(configs->WelcomeBonus)});
    gameObject().SetActive(false);
    if (configs->loadingPage) configs->loadingPage->SetActive(true);
    SceneChange::Load(configs->NextSceneName);
    if (paid) configs->ShowToast(std::to_string(configs->WelcomeBonus) + " Coins added Successfully.");
}

}  // namespace game
