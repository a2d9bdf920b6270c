// The date and time of day the game sees: daily rewards, event countdowns, notification fire
// times. Game code reads the date only through WallClock, whose clock is a device service, so
// tests fix it and `--now` starts a run at any moment.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using TimePoint = std::chrono::system_clock::time_point;
// A date and time of day on the player's wall clock, in no particular time zone.
using LocalTime = std::chrono::local_time<std::chrono::system_clock::duration>;

// Where the time comes from, and the time zone it is read in.
class Clock {
public:
    virtual ~Clock() = default;
    virtual TimePoint Now() = 0;
    // Local time minus UTC at that moment; the system's time zone unless a clock says otherwise.
    virtual std::chrono::seconds UtcOffset(TimePoint at);

    LocalTime ToLocal(TimePoint at);
    // The moment a local time names. A time the clocks skip (a daylight-saving gap) counts with
    // the offset from before the change; one they repeat, as its first occurrence.
    TimePoint FromLocal(LocalTime local);
    // False for a local time the clocks skip.
    bool Exists(LocalTime local);
};

class SystemClock : public Clock {
public:
    TimePoint Now() override { return std::chrono::system_clock::now(); }
};

// The system's time zone, running on from a chosen start at the real pace (`--now`).
class StartedClock : public Clock {
public:
    explicit StartedClock(TimePoint start);
    TimePoint Now() override;

private:
    TimePoint start_;
    std::chrono::steady_clock::time_point startedAt_;
};

class WallClock {
public:
    using TimePoint = engine::TimePoint;

    static TimePoint Now();        // UTC
    static LocalTime LocalNow();   // the player's local date and time

    static LocalTime ToLocal(TimePoint at);
    static TimePoint FromLocal(LocalTime local);  // as Clock::FromLocal

    // 100-nanosecond ticks since 0001-01-01 00:00: of UTC, and of the local date and time.
    static std::int64_t UtcTicks();
    static std::int64_t LocalTicks();

    // The signed 64-bit code that stores a local moment: its UTC ticks with the top bit set
    // to mark a local time, so the number is negative. FromDateCode reads one back (a code
    // without the mark counts as UTC ticks).
    static std::int64_t ToDateCode(TimePoint at);
    static TimePoint FromDateCode(std::int64_t code);

    static std::int64_t TicksOf(TimePoint utc);
    static std::int64_t TicksOf(LocalTime local);
    static TimePoint FromUtcTicks(std::int64_t ticks);
    static LocalTime FromLocalTicks(std::int64_t ticks);
};

// The offset of the process's time zone (TZ, /etc/localtime) at a moment.
std::chrono::seconds SystemUtcOffset(TimePoint at);

}  // namespace engine
