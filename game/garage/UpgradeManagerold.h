// The walk-around garage of free roam and special events. For now only the chosen vehicle's
// index, which the gameplay scene reads; it lasts for the whole run.
#pragma once

namespace game {

class UpgradeManagerold {
public:
    static inline int carIndex = 0;
};

}  // namespace game
