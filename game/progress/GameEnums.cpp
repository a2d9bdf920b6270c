#include "progress/GameEnums.h"

#include "engine/Prefs.h"
#include "progress/Coins.h"
#include "progress/GameEnumsManager.h"
#include "progress/UnlockString.h"

namespace game {

using engine::Prefs;

int GameEnums::TotalCoins() { return GameEnumsManager::TotalCoins(); }
void GameEnums::SetTotalCoins(int coins) { GameEnumsManager::SetTotalCoins(coins); }
int GameEnums::LevelsUnlocked() { return GameEnumsManager::LevelsUnlocked(); }
void GameEnums::SetLevelsUnlocked(int levels) { GameEnumsManager::SetLevelsUnlocked(levels); }
std::string GameEnums::VehiclesUnlocked() { return Prefs::GetString(GameEnumsManager::kVehicleKey, kDefaultVehicles); }
void GameEnums::SetVehiclesUnlocked(const std::string& unlocks) {
    Prefs::SetString(GameEnumsManager::kVehicleKey, unlocks);
}

int GameEnums::AddCoins(int delta) { return GameEnumsManager::AddCoins(delta); }
bool GameEnums::IsVehicleUnlocked(int index) { return UnlockString::IsUnlocked(VehiclesUnlocked(), index); }
void GameEnums::UnlockVehicle(int index) {
    if (auto unlocks = UnlockString::WithUnlocked(VehiclesUnlocked(), index)) SetVehiclesUnlocked(*unlocks);
}

}  // namespace game
