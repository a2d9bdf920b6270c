// Each level's best time and the medal it earned. A medal is earned against the level's time:
// gold within half of it, silver within 65%, bronze within 80% (the defaults below, until the
// level catalog gives its own). The best time is kept in whole milliseconds with its medal, one
// store transaction, so a crash never leaves a time beside another run's medal.
#pragma once

#include <optional>
#include <string>

namespace engine {
class PreferencesStore;
}

namespace game::replay {

enum class Medal { None, Bronze, Silver, Gold };

// Shares of the level time a finish must be within.
struct MedalThresholds {
    double gold = 0.50;
    double silver = 0.65;
    double bronze = 0.80;
};
inline constexpr MedalThresholds kDefaultMedalThresholds{};

Medal MedalFor(double seconds, double levelTime, const MedalThresholds& thresholds = kDefaultMedalThresholds);
const char* MedalName(Medal medal);  // "gold", "silver", "bronze", "" for none

struct LevelBest {
    double seconds = 0;
    Medal medal = Medal::None;
};

// None before a level is first finished (or when what is stored makes no sense).
std::optional<LevelBest> BestOf(int level);
std::optional<LevelBest> BestOf(int level, const engine::PreferencesStore& store);  // read from that store

struct FinishRecord {
    double seconds = 0;            // this run
    std::optional<LevelBest> previous;
    LevelBest best;                // after this run
    bool newBest = false;
    bool stored = true;            // false: the store refused the new best
};

// A finished run of `level`: a new best when there was none or this one is faster.
FinishRecord RecordFinish(int level, double seconds, double levelTime,
                          const MedalThresholds& thresholds = kDefaultMedalThresholds);

// "0:41.26": minutes, seconds and hundredths.
std::string RaceTimeText(double seconds);
// What a listing or a card says of a level: "best 0:41.26 (gold)", "best 1:02.00", "no best time".
std::string BestSummaryText(int level);
std::string BestSummaryText(int level, const engine::PreferencesStore& store);

}  // namespace game::replay
