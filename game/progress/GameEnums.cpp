/*
 * Forwards coins and levels to GameEnumsManager, but reads and writes the vehicle string itself,
 * under the same key and with its own shorter default. The two classes therefore share one stored
 * string, and their vehicle defaults matter only until something has been stored.
 */
#include "progress/GameEnums.h"

#include "engine/Prefs.h"
#include "progress/Coins.h"
#include "progress/GameEnumsManager.h"
#include "progress/UnlockString.h"

namespace game {

using engine::Prefs;

int GameEnums::TotalCoins() { return GameEnumsManager::TotalCoins(); }
bool GameEnums::SetTotalCoins(int coins) { return GameEnumsManager::SetTotalCoins(coins); }
int GameEnums::LevelsUnlocked() { return GameEnumsManager::LevelsUnlocked(); }
bool GameEnums::SetLevelsUnlocked(int levels) { return GameEnumsManager::SetLevelsUnlocked(levels); }
std::string GameEnums::VehiclesUnlocked() { return Prefs::GetString(GameEnumsManager::kVehicleKey, kDefaultVehicles); }
bool GameEnums::SetVehiclesUnlocked(const std::string& unlocks) {
    return Prefs::SetString(GameEnumsManager::kVehicleKey, unlocks);
}

int GameEnums::AddCoins(int delta) { return GameEnumsManager::AddCoins(delta); }
bool GameEnums::IsVehicleUnlocked(int index) { return UnlockString::IsUnlocked(VehiclesUnlocked(), index); }
bool GameEnums::UnlockVehicle(int index) {
    // A refused index gives no string, so nothing is written. With nothing stored, index 2 gives
    // "1010000000".
    auto unlocks = UnlockString::WithUnlocked(VehiclesUnlocked(), index);
    return unlocks && SetVehiclesUnlocked(*unlocks);
}

}  // namespace game
