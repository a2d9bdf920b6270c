// The same persistent progress as seen by the levels carousel garage and the sample page set:
// the same keys as GameEnumsManager, a 10-vehicle default unlock string, and its own
// current level number (the pressed level number minus one).
#pragma once

#include <string>

namespace game {

class GameEnums {
public:
    static constexpr const char* kDefaultVehicles = "1000000000";  // 10 vehicles, the first open

    static int TotalCoins();
    static bool SetTotalCoins(int coins);
    static int LevelsUnlocked();
    static bool SetLevelsUnlocked(int levels);
    static std::string VehiclesUnlocked();
    static bool SetVehiclesUnlocked(const std::string& unlocks);

    static int AddCoins(int delta);
    static bool IsVehicleUnlocked(int index);
    static bool UnlockVehicle(int index);

    static inline int currentLevelNumber = 1;
};

}  // namespace game
