// The game's category, which picks the shared menu-ad document on the configuration host.
// Stored in scene data: never renumber.
#pragma once

#include <cstdint>
#include <string>

namespace game {

enum class GameCategory : std::int32_t {
    Action = 0,
    Puzzle = 1,
    Adventure = 2,
    Racing = 3,
    Simulation = 4,
    Parking = 5,
    TrainGame = 6,
    MegarampGames = 7,
    MatchThreeGames = 8,
    RunningGames = 9,
};

// The menu-ad document's path on the host ("commonmenuadxml/running.xml"); empty for a value
// outside the enumeration.
std::string MenuAdDocumentPath(GameCategory category);

}  // namespace game
