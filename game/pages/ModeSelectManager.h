// The mode-selection page. For now only the chosen play mode, which the gameplay scenes, the
// result pages and the garages read; it lasts for the whole run.
#pragma once

namespace game {

// Stored in scene data and compared by number: never renumber.
enum class ModeType { freeRoam = 0, Levels = 1, multiplayer = 2, specialEvent = 3 };

class ModeSelectManager {
public:
    static inline ModeType modetype = ModeType::freeRoam;
};

}  // namespace game
