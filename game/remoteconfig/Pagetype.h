// The page kinds the pages report to the page actions when they open. Stored in scene data:
// never renumber.
#pragma once

#include <cstdint>

namespace game {

enum class Pagetype : std::int32_t {
    none = 0,
    menu = 1,
    levelselection = 2,
    upgrade = 3,
    playarea = 4,
    levelcomplete = 5,
    levelfail = 6,
    pause = 7,
};

}  // namespace game
