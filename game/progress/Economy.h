// The game's prices and rewards, read from economy.xml under the assets root: what riders and
// vehicles cost, the daily-bonus slots, the welcome bonus, the rewarded video and social
// rewards, and the free-roam rules' amounts. The scene builders fill the components' fields
// from it. A field that is missing keeps the built-in value below; one that is faulty is
// logged with the file, the line and the field, and keeps it too. The format is described in
// docs/content.md.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct Economy {
    static constexpr int kRiders = 6;
    static constexpr int kDailySlots = 7;     // the daily-bonus page shows seven days
    static constexpr int kSocialRewards = 4;  // Facebook, YouTube, Instagram, Twitter
    static constexpr int kMaxAmount = 10000000;

    std::vector<int> riderPrices{0, 2000, 4000, 6000, 9000, 12000};
    std::vector<int> vehiclePrices{0, 1000, 2000, 3500, 5000, 6500, 8000, 10000,
                                   12500, 15000, 18000, 21000, 25000, 30000, 40000};
    std::vector<int> dailyRewards{100, 200, 300, 400, 500, 600, 1000};  // the last pays every later day too
    int welcomeBonus = 500;
    int videoCoins = 100;  // a rewarded video for free coins
    std::vector<int> socialRewards{250, 250, 250, 250};
    // Free roam: the run's time limits (s) and target scores, the consolation for a lost run,
    // and the extra coins a won run pays per free-roam run started.
    std::vector<int> freeRoamSeconds{60, 90, 120};
    std::vector<int> freeRoamTargets{500, 800, 1200, 1500};
    std::vector<int> freeRoamConsolation{1500, 2000, 2500, 1000};
    int freeRoamSessionBonus = 100;

    // The economy of the assets root, read the first time it is asked for and again when the
    // root has moved.
    static const Economy& Current();

    // Reads a file; each fault found is logged and appended to `faults`.
    static Economy Read(std::string_view text, const std::string& fileName, std::vector<std::string>* faults = nullptr);
    static Economy ReadFile(const std::filesystem::path& file, std::vector<std::string>* faults = nullptr);
};

}  // namespace game
