// What finishing each level pays, from the level table of the game's content: the
// level-complete page pays it and the level cards show it.
#pragma once

#include <vector>

namespace game::scenes {

inline const std::vector<int> kCoinsForLevels{250, 300, 350, 400, 500, 600, 700, 800,
                                              900, 1000, 1200, 1400, 1600, 1800, 2000};

}  // namespace game::scenes
