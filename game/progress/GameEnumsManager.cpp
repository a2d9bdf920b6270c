#include "progress/GameEnumsManager.h"

#include "engine/Prefs.h"
#include "progress/Coins.h"
#include "progress/UnlockString.h"

namespace game {

using engine::Prefs;

int GameEnumsManager::TotalCoins() { return Prefs::GetInt(kCoinsKey, 0); }
void GameEnumsManager::SetTotalCoins(int coins) { Prefs::SetInt(kCoinsKey, coins); }
int GameEnumsManager::LevelsUnlocked() { return Prefs::GetInt(kLevelsKey, 1); }
void GameEnumsManager::SetLevelsUnlocked(int levels) { Prefs::SetInt(kLevelsKey, levels); }
std::string GameEnumsManager::VehiclesUnlocked() { return Prefs::GetString(kVehicleKey, kDefaultVehicles); }
void GameEnumsManager::SetVehiclesUnlocked(const std::string& unlocks) { Prefs::SetString(kVehicleKey, unlocks); }
std::string GameEnumsManager::CharactersUnlocked() { return Prefs::GetString(kCharacterKey, kDefaultCharacters); }
void GameEnumsManager::SetCharactersUnlocked(const std::string& unlocks) { Prefs::SetString(kCharacterKey, unlocks); }

int GameEnumsManager::AddCoins(int delta) {
    int coins = SaturatingAdd(TotalCoins(), delta);
    SetTotalCoins(coins);
    return coins;
}

bool GameEnumsManager::IsVehicleUnlocked(int index) { return UnlockString::IsUnlocked(VehiclesUnlocked(), index); }
void GameEnumsManager::UnlockVehicle(int index) {
    if (auto unlocks = UnlockString::WithUnlocked(VehiclesUnlocked(), index)) SetVehiclesUnlocked(*unlocks);
}
bool GameEnumsManager::IsCharacterUnlocked(int index) {
    return UnlockString::IsUnlocked(CharactersUnlocked(), index);
}
void GameEnumsManager::UnlockCharacter(int index) {
    if (auto unlocks = UnlockString::WithUnlocked(CharactersUnlocked(), index)) SetCharactersUnlocked(*unlocks);
}

}  // namespace game
