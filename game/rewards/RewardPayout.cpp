#include "rewards/RewardPayout.h"

#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "progress/Coins.h"
#include "progress/GameEnumsManager.h"

namespace game {

engine::PreferencesStore::Write CoinsWrite(int amount) {
    return {GameEnumsManager::kCoinsKey, SaturatingAdd(GameEnumsManager::TotalCoins(), amount)};
}

bool PayCoins(int amount) {
    if (engine::Prefs::SetAll({CoinsWrite(amount)})) return true;
    engine::Log::Warning("a reward of ", amount, " coins could not be stored: ", engine::Prefs::writeProblemMessage());
    return false;
}

void ShowRewardToast(const std::string& message) { engine::Engine::Get().devices().toasts->Show(message); }

}  // namespace game
