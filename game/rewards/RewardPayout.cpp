/*
 * Adds rewards to the stored coins and shows messages about them. CoinsWrite only prepares the
 * entry, so a caller can store it together with its own records, while PayCoins stores it alone.
 */
#include "rewards/RewardPayout.h"

#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Graphic.h"
#include "progress/Coins.h"
#include "progress/GameEnumsManager.h"
#include "remoteconfig/Gameconfigs.h"
#include "remoteconfig/PageActionHooks.h"

namespace game {

// Holds the new total, not the amount: 100 coins and a reward of 50 give 150. Store it before the
// coins change again, or that change is overwritten.
engine::PreferencesStore::Write CoinsWrite(int amount) {
    return {GameEnumsManager::kCoinsKey, SaturatingAdd(GameEnumsManager::TotalCoins(), amount)};
}

bool PayCoins(int amount) {
    if (engine::Prefs::SetAll({CoinsWrite(amount)})) return true;
    engine::Log::Warning("a reward of ", amount, " coins could not be stored: ", engine::Prefs::writeProblemMessage());
    return false;
}

bool PayCoinsInPages(int amount) {
    if (!PayCoins(amount)) return false;
    const auto& coinText = PageActionHooks::Get().openPageCoinText;
    // An unset hook or a null text skips only the display; the coins are already stored.
    if (engine::Text* shown = coinText ? coinText() : nullptr) shown->text = std::to_string(GameEnumsManager::TotalCoins());
    return true;
}

void ShowRewardToast(const std::string& message) {
    if (auto* config = Gameconfigs::instance.get()) {
        config->ShowToast(message);
    } else {
        engine::Engine::Get().devices().toasts->Show(message);
    }
}

}  // namespace game
