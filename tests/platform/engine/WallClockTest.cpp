/*
 * Checks the conversions between UTC moments, local time, tick counts and stored date codes, then
 * two clock implementations by themselves. The first test injects the harness's clock with a fixed
 * offset, so its numbers are exact; the others use a SystemClock in a named zone and a
 * StartedClock that really runs.
 */
#include "engine/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "Harness.h"

namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// 2026-12-22 12:00 UTC, the harness's default moment.
constexpr std::int64_t kTicksAtHarnessNow = 639'335'376'000'000'000;

TEST(WallClock, LocalTimeTicksAndDateCodesFollowTheInjectedClockAndZone) {
    harness::HarnessOptions options = harness::EngineOnly();
    options.utcOffset = 2h;
    harness::Harness h(options);
    EXPECT_EQ(engine::WallClock::UtcTicks(), kTicksAtHarnessNow);
    // A tick is 100 ns, so an hour is 36,000,000,000 of them and the two-hour offset adds
    // 72,000,000,000.
    EXPECT_EQ(engine::WallClock::LocalTicks(), kTicksAtHarnessNow + 2 * 36'000'000'000);
    EXPECT_EQ(engine::WallClock::LocalNow(), local_days{2026y / 12 / 22} + 14h);

    // The stored code of a local moment: its UTC ticks with the top bit set, a negative number.
    const std::int64_t code = engine::WallClock::ToDateCode(engine::WallClock::Now());
    EXPECT_EQ(code, -8'584'036'660'854'775'808);
    EXPECT_EQ(engine::WallClock::FromDateCode(code), engine::WallClock::Now());
    // With the top bit clear, the same number is read as plain UTC ticks.
    EXPECT_EQ(engine::WallClock::FromDateCode(kTicksAtHarnessNow), engine::WallClock::Now()) << "a UTC code";

    h.AdvanceClock(days{3});
    h.AdvanceClock(-hours{5});
    // From 14:00 on the 22nd, three days on and five hours back gives 09:00 on the 25th.
    EXPECT_EQ(engine::WallClock::LocalNow(), local_days{2026y / 12 / 25} + 9h);
    EXPECT_EQ(engine::WallClock::LocalTicks() - engine::WallClock::UtcTicks(), 2 * 36'000'000'000);
}

TEST(WallClock, LocalTimesAcrossDaylightSavingChangesMapToOneMoment) {
    setenv("TZ", "Europe/Berlin", 1);
    // Makes the C library read the changed TZ; the clock's local conversions depend on it.
    tzset();
    engine::SystemClock berlin;
    const struct {
        const char* name;
        engine::LocalTime local;
        engine::TimePoint utc;
        bool exists;
    } cases[] = {
        {"winter", local_days{2027y / 1 / 5} + 9h + 30min, sys_days{2027y / 1 / 5} + 8h + 30min, true},
        {"summer", local_days{2027y / 7 / 5} + 9h + 30min, sys_days{2027y / 7 / 5} + 7h + 30min, true},
        {"skipped in spring: the offset from before", local_days{2027y / 3 / 28} + 2h + 30min,
         sys_days{2027y / 3 / 28} + 1h + 30min, false},
        {"repeated in autumn: the first", local_days{2027y / 10 / 31} + 2h + 30min, sys_days{2027y / 10 / 31} + 30min,
         true},
    };
    // In spring 02:30 is skipped, and the earlier offset of +1 h gives 01:30 UTC. In autumn 02:30
    // occurs twice, and the first, still at +2 h, gives 00:30 UTC.
    for (const auto& c : cases) {
        EXPECT_EQ(berlin.FromLocal(c.local), c.utc) << c.name;
        EXPECT_EQ(berlin.Exists(c.local), c.exists) << c.name;
    }
}

TEST(WallClock, AStartedClockRunsOnFromItsStart) {
    const engine::TimePoint start = sys_days{2027y / 1 / 5} + 8h + 30min;
    engine::StartedClock clock(start);
    const engine::TimePoint first = clock.Now();
    EXPECT_GE(first, start);
    // The hour is only a generous bound for a slow machine.
    EXPECT_LT(first, start + 1h);
    EXPECT_GE(clock.Now(), first);
}

}  // namespace
