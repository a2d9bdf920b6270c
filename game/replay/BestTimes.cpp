/*
 * Keeps each level's best time and the medal earned with it in the preferences, and words them for
 * display. RecordFinish compares a run with the stored best and writes only when it is faster;
 * BestOf reads the pair back, and both of its forms go through BestFromStored, so the same limits
 * apply whichever store is read.
 */
#include "replay/BestTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Prefs.h"
#include "engine/prefs/PreferencesStore.h"

namespace game::replay {
namespace {

// Level 3 is kept under "bestTime3" and "bestMedal3"; changing either prefix would lose sight of
// times already saved.
std::string TimeKey(int level) { return "bestTime" + std::to_string(level); }
std::string MedalKey(int level) { return "bestMedal" + std::to_string(level); }

// A run longer than this is not a time anyone keeps (and no stored nonsense overflows).
constexpr int kLongestMilliseconds = 24 * 3600 * 1000;

}  // namespace

// Thresholds are shares of levelTime: with gold at 0.5 and a levelTime of 60, a run of 30 s or
// less is gold. The first match wins, so they have to rise from gold to bronze. The negated tests
// also turn away NaN.
Medal MedalFor(double seconds, double levelTime, const MedalThresholds& t) {
    if (!(seconds > 0) || !(levelTime > 0)) return Medal::None;
    if (seconds <= t.gold * levelTime) return Medal::Gold;
    if (seconds <= t.silver * levelTime) return Medal::Silver;
    if (seconds <= t.bronze * levelTime) return Medal::Bronze;
    return Medal::None;
}

const char* MedalName(Medal medal) {
    switch (medal) {
        case Medal::Gold: return "gold";
        case Medal::Silver: return "silver";
        case Medal::Bronze: return "bronze";
        case Medal::None: break;
    }
    return "";
}

namespace {

std::optional<LevelBest> BestFromStored(int ms, int medal) {
    // 0 is the default for a missing key, so it means no time yet.
    if (ms <= 0 || ms > kLongestMilliseconds) return std::nullopt;
    LevelBest best;
    best.seconds = ms / 1000.0;
    // An out-of-range medal becomes None and the time is kept. The check relies on Gold being the
    // highest Medal value.
    best.medal = medal >= 0 && medal <= static_cast<int>(Medal::Gold) ? static_cast<Medal>(medal) : Medal::None;
    return best;
}

std::string SummaryOf(const std::optional<LevelBest>& best) {
    if (!best) return "no best time";
    std::string text = "best " + RaceTimeText(best->seconds);
    if (best->medal != Medal::None) text += std::string(" (") + MedalName(best->medal) + ")";
    return text;
}

}  // namespace

std::optional<LevelBest> BestOf(int level) {
    return BestFromStored(engine::Prefs::GetInt(TimeKey(level), 0), engine::Prefs::GetInt(MedalKey(level), 0));
}

std::optional<LevelBest> BestOf(int level, const engine::PreferencesStore& store) {
    return BestFromStored(store.GetInt(TimeKey(level), 0), store.GetInt(MedalKey(level), 0));
}

FinishRecord RecordFinish(int level, double seconds, double levelTime, const MedalThresholds& thresholds) {
    FinishRecord record;
    record.seconds = seconds;
    record.previous = BestOf(level);
    const long long ms = std::llround(seconds * 1000.0);
    // A run outside the limits stores nothing and reports the previous best, or an empty one.
    if (ms <= 0 || ms > kLongestMilliseconds) {
        record.best = record.previous.value_or(LevelBest{});
        return record;
    }
    // Compared in whole milliseconds, as stored: 61.2341 s against a best of 61.234 s is a tie,
    // and a tie is not a new best.
    record.newBest = !record.previous || ms < std::llround(record.previous->seconds * 1000.0);
    if (!record.newBest) {
        record.best = *record.previous;
        return record;
    }
    record.best = {ms / 1000.0, MedalFor(seconds, levelTime, thresholds)};
    // Time and medal go in one call because they describe the same run. newBest is already set and
    // does not depend on whether this succeeds.
    record.stored = engine::Prefs::SetAll({
        {TimeKey(level), static_cast<int>(ms)},
        {MedalKey(level), static_cast<int>(record.best.medal)},
    });
    return record;
}

std::string RaceTimeText(double seconds) {
    // Rounding comes before the split so that it carries over: 59.999 s is 6000 hundredths and
    // reads "1:00.00", not "0:60.00". Negative times read as zero.
    const long long hundredths = std::llround(std::max(seconds, 0.0) * 100.0);
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld.%02lld", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
    return text;
}

std::string BestSummaryText(int level) { return SummaryOf(BestOf(level)); }

std::string BestSummaryText(int level, const engine::PreferencesStore& store) { return SummaryOf(BestOf(level, store)); }

}  // namespace game::replay
