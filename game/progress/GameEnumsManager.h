// The player's persistent progress as the main page set sees it (coins, open levels, vehicle
// and rider unlock strings), and the static context carried from one scene to the next.
// Nothing is cached: every read goes to the preferences store, every write straight to it.
// Writes return false when the store refused them; what is stored then is unchanged.
#pragma once

#include <string>

#include "progress/RunChoice.h"

namespace game {

class GameEnumsManager {
public:
    static constexpr const char* kCoinsKey = "coins";
    static constexpr const char* kLevelsKey = "levels";
    static constexpr const char* kVehicleKey = "vehicle";
    static constexpr const char* kCharacterKey = "character";
    static constexpr const char* kDefaultVehicles = "100000000000000";  // 15 vehicles, the first open
    static constexpr const char* kDefaultCharacters = "100000";         // 6 riders, the first open

    static int TotalCoins();
    static bool SetTotalCoins(int coins);
    static int LevelsUnlocked();
    static bool SetLevelsUnlocked(int levels);
    static std::string VehiclesUnlocked();
    static bool SetVehiclesUnlocked(const std::string& unlocks);
    static std::string CharactersUnlocked();
    static bool SetCharactersUnlocked(const std::string& unlocks);

    // Read, add, write; returns the balance now stored (the old one when the write was refused).
    static int AddCoins(int delta);
    static bool IsVehicleUnlocked(int index);
    static bool UnlockVehicle(int index);   // one store write of the whole new string
    static bool IsCharacterUnlocked(int index);
    static bool UnlockCharacter(int index);

    static inline int& currentLevelNumber = RunChoice::level;  // 1-based, chosen on level selection
    static inline std::string _SceneToLoad = "MenuScene";  // what the loading page loads next
    static inline const std::string CharacterUnlockedRef = "111111";  // every rider unlocked
};

}  // namespace game
