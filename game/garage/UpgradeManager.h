// The carousel garage of the levels mode. For now only the chosen vehicle's index, which the
// gameplay scene reads; it lasts for the whole run.
#pragma once

namespace game {

class UpgradeManager {
public:
    static inline int carIndex = 0;
};

}  // namespace game
