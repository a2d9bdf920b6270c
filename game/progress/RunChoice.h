// What the pages chose for the next run and what the run hands back to the pages: the values
// that cross scenes. They live here, below every folder that reads them, so the pages, the
// garages, the run and the rewards need not include each other; the classes that name them in
// the game's description keep those names as references onto these
// (`static inline ModeType& modetype = RunChoice::mode;`). Never stored: a fresh launch starts
// from these defaults.
#pragma once

#include <cstdint>
#include <filesystem>

namespace game {

// Stored in scene data and compared by number: never renumber.
enum class ModeType { freeRoam = 0, Levels = 1, multiplayer = 2, specialEvent = 3 };

struct RunChoice {
    static inline ModeType mode = ModeType::freeRoam;
    static inline int level = 1;                  // 1-based built-in level, chosen on level selection
    // A player's level file ridden instead of `level` (empty: none). Its run pays nothing and
    // opens nothing.
    static inline std::filesystem::path levelFile;
    static inline int vehicle = 0;                // chosen in the carousel garage (levels mode)
    static inline int yardVehicle = 0;            // chosen in the walk-around garage (free roam, events)
    static inline std::int32_t rider = 0;
    static inline int finalScore = 0;             // the run's score, handed to the level-complete page
    static inline bool freeRoamLost = false;      // the last free-roam run was lost
};

}  // namespace game
