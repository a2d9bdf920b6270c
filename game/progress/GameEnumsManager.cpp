/*
 * Maps the player's progress onto four preference keys, each getter supplying the default for a
 * key not stored yet. Unlocking reads the whole string, lets UnlockString change one character and
 * writes the result back; vehicles and riders differ only in key and default.
 */
#include "progress/GameEnumsManager.h"

#include "engine/Prefs.h"
#include "progress/Coins.h"
#include "progress/UnlockString.h"

namespace game {

using engine::Prefs;

int GameEnumsManager::TotalCoins() { return Prefs::GetInt(kCoinsKey, 0); }
bool GameEnumsManager::SetTotalCoins(int coins) { return Prefs::SetInt(kCoinsKey, coins); }
int GameEnumsManager::LevelsUnlocked() { return Prefs::GetInt(kLevelsKey, 1); }
bool GameEnumsManager::SetLevelsUnlocked(int levels) { return Prefs::SetInt(kLevelsKey, levels); }
std::string GameEnumsManager::VehiclesUnlocked() { return Prefs::GetString(kVehicleKey, kDefaultVehicles); }
bool GameEnumsManager::SetVehiclesUnlocked(const std::string& unlocks) { return Prefs::SetString(kVehicleKey, unlocks); }
std::string GameEnumsManager::CharactersUnlocked() { return Prefs::GetString(kCharacterKey, kDefaultCharacters); }
bool GameEnumsManager::SetCharactersUnlocked(const std::string& unlocks) { return Prefs::SetString(kCharacterKey, unlocks); }

int GameEnumsManager::AddCoins(int delta) {
    const int stored = TotalCoins();
    // A negative delta spends, and no floor at zero is applied: 30 with -50 stores -20, so the
    // price has to be checked before the call.
    const int coins = SaturatingAdd(stored, delta);
    return SetTotalCoins(coins) ? coins : stored;
}

bool GameEnumsManager::IsVehicleUnlocked(int index) { return UnlockString::IsUnlocked(VehiclesUnlocked(), index); }
bool GameEnumsManager::UnlockVehicle(int index) {
    auto unlocks = UnlockString::WithUnlocked(VehiclesUnlocked(), index);
    // False covers both a refused index and a refused write. Unlocking an item that is already
    // open writes the same string again.
    return unlocks && SetVehiclesUnlocked(*unlocks);
}
bool GameEnumsManager::IsCharacterUnlocked(int index) {
    return UnlockString::IsUnlocked(CharactersUnlocked(), index);
}
bool GameEnumsManager::UnlockCharacter(int index) {
    auto unlocks = UnlockString::WithUnlocked(CharactersUnlocked(), index);
    return unlocks && SetCharactersUnlocked(*unlocks);
}

}  // namespace game
