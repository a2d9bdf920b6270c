// The daily bonus through the real binary: scripted presses open it and collect, one day per
// run, and runs killed at random moments leave the store paying exactly the days it records.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <optional>
#include <random>
#include <string>

#include "GameRun.h"
#include "Harness.h"
#include "engine/WallClock.h"
#include "engine/prefs/PreferencesStore.h"

namespace {

using namespace std::chrono_literals;

constexpr int kRewards[] = {100, 200, 300, 400, 500, 600, 1000};

struct Claims {
    int coins = 0;
    int daysClaimed = 0;
    bool offeredUnclaimed = false;
    std::chrono::sys_seconds lastMoment{};
};

Claims ReadClaims(const std::filesystem::path& dir) {
    Claims claims;
    auto opened = engine::PreferencesStore::Open(dir / "prefs.db");
    if (!opened.store) return claims;
    engine::PreferencesStore& store = *opened.store;
    claims.coins = store.GetInt("coins");
    const int offered = store.GetInt("PreviousBonusCC");
    const bool taken = store.GetString("BonusTakenB") == "true";
    claims.daysClaimed = taken ? offered : std::max(offered - 1, 0);
    claims.offeredUnclaimed = store.HasKey("PreviousBonusCC") && !taken;
    const std::string last = store.GetString("LastDayTimeA");
    if (!last.empty()) {
        claims.lastMoment = std::chrono::floor<std::chrono::seconds>(engine::WallClock::FromDateCode(std::stoll(last)));
    }
    return claims;
}

int CoinsFor(int days) {
    int coins = 0;
    for (int day = 1; day <= days; ++day) coins += kRewards[std::min(day, 7) - 1];
    return coins;
}

// Starts a scripted run on `dir` at `now` (UTC) and kills it after `killAfter`, if it is still
// going, or lets it end; true when it was killed.
bool RunOneDay(const std::filesystem::path& dir, std::chrono::sys_seconds now,
               std::optional<std::chrono::microseconds> killAfter) {
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{now - day};
    char at[32];
    std::snprintf(at, sizeof at, "%04d-%02u-%02uT%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()));
    const pid_t child = fork();
    if (child == 0) {
        setenv("TZ", "UTC", 1);
        freopen("/dev/null", "w", stdout);
        freopen("/dev/null", "w", stderr);
        execl(RAMPLINE_BINARY, RAMPLINE_BINARY, "--headless", "--scene", "RewardsLineup", "--now", at,
              "--press", "DailyRewardsBtn@0.1", "--press", "CollectBtn@0.8", "--seconds", "1.2", "--data-dir",
              dir.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    if (killAfter) {
        usleep(static_cast<useconds_t>(killAfter->count()));
        kill(child, SIGKILL);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

TEST(DailyBonusRun, RunsKilledAtRandomMomentsNeverLoseNorRepeatADaysCoins) {
    const auto dir = harness::MakeTempDir("rampline-daily");
    std::mt19937 random(1224);
    std::uniform_int_distribution<int> killAfter(0, 45'000);
    auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::sys_days{std::chrono::year{2027} / 1 / 4} + 9h);
    int killed = 0;
    for (int run = 0; run < 24; ++run) {
        // Run 0 runs to its end, so at least one day is claimed however fast the machine.
        killed += RunOneDay(dir, now, run == 0 ? std::nullopt : std::optional(std::chrono::microseconds(killAfter(random))));
        const Claims claims = ReadClaims(dir);
        SCOPED_TRACE("run " + std::to_string(run));
        ASSERT_EQ(claims.coins, CoinsFor(claims.daysClaimed));
        // A day offered and not collected is offered again the same day; a collected one opens the next.
        now = claims.lastMoment + (claims.offeredUnclaimed ? 1min : 24h + 1min);
    }
    EXPECT_GT(killed, 0);
    EXPECT_GE(ReadClaims(dir).daysClaimed, 1);
    std::filesystem::remove_all(dir);
}

}  // namespace
