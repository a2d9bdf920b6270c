/*
 * Converts between UTC moments, local times, tick counts and stored date codes. WallClock asks the
 * engine's current clock on each call, so a replaced clock takes effect at once. Clock builds its
 * local conversions on UtcOffset alone, so a clock that overrides it changes ToLocal, FromLocal
 * and Exists together.
 */
#include "engine/WallClock.h"

#include <ctime>

#include "engine/DeviceServices.h"
#include "engine/Engine.h"

namespace engine {
namespace {

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
// 0001-01-01 to 1970-01-01, in ticks.
constexpr std::int64_t kTicksAtUnixEpoch = 621'355'968'000'000'000;
constexpr std::uint64_t kLocalMark = 0x8000'0000'0000'0000ull;
// Keeps the low 62 bits, dropping the local mark and the bit below it.
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000ll;
constexpr std::int64_t kTicksPerDay = 864'000'000'000ll;

Clock& CurrentClock() { return *Engine::Get().devices().clock; }

}  // namespace

std::chrono::seconds SystemUtcOffset(TimePoint at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    // If the system cannot convert the moment, local time is taken to equal UTC.
    if (!localtime_r(&t, &local)) return std::chrono::seconds{0};
    return std::chrono::seconds{local.tm_gmtoff};
}

std::chrono::seconds Clock::UtcOffset(TimePoint at) { return SystemUtcOffset(at); }

LocalTime Clock::ToLocal(TimePoint at) { return LocalTime{at.time_since_epoch() + UtcOffset(at)}; }

TimePoint Clock::FromLocal(LocalTime local) {
    // Reads the local time as if it were UTC, which is close enough to look up the offsets on
    // either side. Say clocks go from 02:00 to 03:00 as the offset changes from +1 to +2 hours:
    // 03:30 fails with +1 (02:30 UTC reads as 04:30) and succeeds with +2. The skipped 02:30 fails
    // with both and falls back to 01:30 UTC, which reads as 03:30.
    const TimePoint guess{local.time_since_epoch()};
    // The offset a day earlier is the one before any change near this moment; if it does not
    // give back the local time, the offset after the change does.
    const TimePoint before = guess - UtcOffset(guess - std::chrono::hours{24});
    if (ToLocal(before) == local) return before;
    const TimePoint after = guess - UtcOffset(guess + std::chrono::hours{24});
    if (ToLocal(after) == local) return after;
    return before;
}

bool Clock::Exists(LocalTime local) { return ToLocal(FromLocal(local)) == local; }

StartedClock::StartedClock(TimePoint start) : start_(start), startedAt_(std::chrono::steady_clock::now()) {}

TimePoint StartedClock::Now() {
    // The steady clock measures the elapsed time, so setting the system clock during a run does
    // not move this one.
    return start_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::steady_clock::now() -
                                                                                      startedAt_);
}

TimePoint WallClock::Now() { return CurrentClock().Now(); }

LocalTime WallClock::LocalNow() { return ToLocal(Now()); }

LocalTime WallClock::ToLocal(TimePoint at) { return CurrentClock().ToLocal(at); }

TimePoint WallClock::FromLocal(LocalTime local) { return CurrentClock().FromLocal(local); }

std::int64_t WallClock::TicksOf(TimePoint utc) {
    return std::chrono::duration_cast<Ticks>(utc.time_since_epoch()).count() + kTicksAtUnixEpoch;
}

std::int64_t WallClock::TicksOf(LocalTime local) {
    return std::chrono::duration_cast<Ticks>(local.time_since_epoch()).count() + kTicksAtUnixEpoch;
}

TimePoint WallClock::FromUtcTicks(std::int64_t ticks) {
    return TimePoint{std::chrono::duration_cast<std::chrono::system_clock::duration>(Ticks{ticks - kTicksAtUnixEpoch})};
}

LocalTime WallClock::FromLocalTicks(std::int64_t ticks) {
    return LocalTime{std::chrono::duration_cast<std::chrono::system_clock::duration>(Ticks{ticks - kTicksAtUnixEpoch})};
}

std::int64_t WallClock::UtcTicks() { return TicksOf(Now()); }

std::int64_t WallClock::LocalTicks() { return TicksOf(LocalNow()); }

std::int64_t WallClock::ToDateCode(TimePoint at) {
    std::int64_t ticks = TicksOf(at);
    // A moment just after 0001-01-01 in local time can be before it in UTC; it wraps below the
    // ceiling, as readers of this code expect.
    if (ticks < 0) ticks += kTicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks) | kLocalMark);
}

TimePoint WallClock::FromDateCode(std::int64_t code) {
    const auto bits = static_cast<std::uint64_t>(code);
    std::int64_t ticks = static_cast<std::int64_t>(bits & kTicksMask);
    // Undoes the wrap of ToDateCode: -36,000,000,000 ticks, one hour below zero, is stored as the
    // ceiling minus that hour. Only marked codes within the last day below the ceiling are read as
    // negative.
    if ((bits & kLocalMark) && ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    return FromUtcTicks(ticks);
}

}  // namespace engine
