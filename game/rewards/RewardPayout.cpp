#include "rewards/RewardPayout.h"

#include "engine/DeviceServices.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/ui/Graphic.h"
#include "pages/LevelSelectionManager.h"
#include "pages/MenuManager.h"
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

bool PayCoinsInPages(int amount) {
    if (!PayCoins(amount)) return false;
    engine::Text* shown = nullptr;
    if (auto* menu = MenuManager::instance.get()) {
        shown = menu->totalCoinsText.get();
    } else if (auto* levels = LevelSelectionManager::Instance.get()) {
        shown = levels->totalCoinsText.get();
    }
    if (shown) shown->text = std::to_string(GameEnumsManager::TotalCoins());
    return true;
}

void ShowRewardToast(const std::string& message) { engine::Engine::Get().devices().toasts->Show(message); }

}  // namespace game
