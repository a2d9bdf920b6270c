// The rewards lineup page in the harness, with the daily bonus reached through its controller.
#pragma once

#include <chrono>
#include <string>

#include "Harness.h"
#include "engine/Prefs.h"
#include "progress/GameEnumsManager.h"
#include "rewards/DailyBonusController.h"

namespace rewards_test {

inline harness::HarnessOptions On(const std::filesystem::path& dataDir) {
    harness::HarnessOptions options;
    options.dataDir = dataDir;
    return options;
}

struct Lineup {
    harness::Harness h;

    explicit Lineup(harness::HarnessOptions options = {}) : h(std::move(options)) {
        h.LoadScene("RewardsLineup");
        h.Step();
    }

    game::DailyBonusController& bonus() { return *game::DailyBonusController::myScript; }
    // A check, and the popup's opening when it offers a day.
    bool Check() {
        const bool offered = bonus().CheckDailyBonus();
        h.RunFor(0.5);
        return offered;
    }
    int coins() { return game::GameEnumsManager::TotalCoins(); }
};

}  // namespace rewards_test
