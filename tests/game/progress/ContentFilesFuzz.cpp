// libFuzzer entry for the readers of the level catalog and the economy file (built with clang
// only):
//   build-fuzz/tests/game/progress/content_files_fuzz -max_total_time=60 assets/levels assets
// Any input must give an entry whose faults name the file, and an economy whose every amount
// stays within its limits; a crash, a hang or a sanitizer report is a fault.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "progress/Economy.h"
#include "progress/LevelCatalog.h"

namespace {

bool WithinLimits(const std::vector<int>& amounts) {
    for (int amount : amounts) {
        if (amount < 0 || amount > game::Economy::kMaxAmount) return false;
    }
    return !amounts.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> faults;
    const game::LevelEntry level = game::LevelCatalog::Read(text, "fuzz.xml", &faults);
    for (const std::string& fault : faults) {
        if (fault.rfind("fuzz.xml:", 0) != 0) std::abort();
    }
    if (level.good() != faults.empty()) std::abort();
    if (level.good() && (level.time < 10 || level.time > 1200 || level.title.empty())) std::abort();

    const game::Economy economy = game::Economy::Read(text, "fuzz.xml");
    if (static_cast<int>(economy.riderPrices.size()) != game::Economy::kRiders ||
        static_cast<int>(economy.dailyRewards.size()) != game::Economy::kDailySlots ||
        !WithinLimits(economy.vehiclePrices) || !WithinLimits(economy.freeRoamSeconds) ||
        !WithinLimits(economy.freeRoamTargets) || !WithinLimits(economy.freeRoamConsolation)) {
        std::abort();
    }
    return 0;
}
