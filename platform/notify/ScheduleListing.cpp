/*
 * Turns the schedule into text for the player, one entry of three lines per notification.
 * ListSchedule keeps the order it is given and leaves the wording of dates, distances and
 * intervals to the helpers above it. Titles, texts and channel names pass through OneLine, so
 * their content cannot break the layout.
 */
#include "notify/ScheduleListing.h"

#include <algorithm>
#include <cstdio>

namespace notify {
namespace {

std::string LocalText(engine::LocalTime local) {
    using namespace std::chrono;
    // Rounds down to midnight, so that the rest is a time of day from 0 up to 24 hours, even
    // before the epoch.
    const auto day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss time{floor<minutes>(local - day)};
    static constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    char text[40];
    // c_encoding counts from Sunday as 0, which the order of kWeekdays must match.
    std::snprintf(text, sizeof text, "%s %04d-%02u-%02u %02ld:%02ld", kWeekdays[weekday{day}.c_encoding()],
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long>(time.hours().count()),
                  static_cast<long>(time.minutes().count()));
    return text;
}

std::string Span(std::chrono::seconds span) {
    using namespace std::chrono;
    // Takes out whole days, then hours, then minutes, and shows the two largest units: 93780
    // seconds are 1 day, 2 hours and 3 minutes, shown as "1 d 2 h". Seconds are dropped.
    const auto d = duration_cast<days>(span);
    const auto h = duration_cast<hours>(span - d);
    const auto m = duration_cast<minutes>(span - d - h);
    if (d.count() > 0) return std::to_string(d.count()) + " d " + std::to_string(h.count()) + " h";
    if (h.count() > 0) return std::to_string(h.count()) + " h " + std::to_string(m.count()) + " min";
    return std::to_string(m.count()) + " min";
}

std::string Interval(std::chrono::seconds interval) {
    const auto s = interval.count();
    // Uses the largest unit that divides evenly, so nothing is rounded: 7200 gives "2 h", 5400
    // gives "90 min" and 90 gives "90 s".
    if (s % 3600 == 0) return std::to_string(s / 3600) + " h";
    if (s % 60 == 0) return std::to_string(s / 60) + " min";
    return std::to_string(s) + " s";
}

// Keeps one notification to one line whatever its text holds.
std::string OneLine(const std::string& text) {
    std::string out = text;
    // Taking the character as unsigned keeps the bytes of UTF-8 letters, which may be negative as
    // plain char, from counting as control characters.
    std::replace_if(out.begin(), out.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }, ' ');
    return out;
}

}  // namespace

std::string ListSchedule(const std::vector<engine::NotificationChannel>& channels,
                         const std::vector<engine::ScheduledNotification>& scheduled, engine::TimePoint now,
                         engine::Clock& clock) {
    if (scheduled.empty()) return "No notifications are scheduled.\n";
    std::string out = std::to_string(scheduled.size()) + (scheduled.size() == 1 ? " notification" : " notifications") +
                      " scheduled (local time):\n";
    for (const engine::ScheduledNotification& n : scheduled) {
        const auto off = std::chrono::duration_cast<std::chrono::seconds>(n.fireTime - now);
        // Less than a minute either way is "now": 59 and -59 both are, while 60 gives "in 1 min"
        // and -60 gives "1 min overdue".
        const std::string when = off.count() >= 60 ? "in " + Span(off) : off.count() > -60 ? "now" : Span(-off) + " overdue";
        auto channel = std::find_if(channels.begin(), channels.end(), [&](const auto& c) { return c.id == n.channelId; });
        out += "  #" + std::to_string(n.id) + "  " + LocalText(clock.ToLocal(n.fireTime)) + "  (" + when + ")";
        if (n.repeatInterval.count() > 0) out += ", then every " + Interval(n.repeatInterval);
        out += "\n      \"" + OneLine(n.title) + "\": " + OneLine(n.text) + "\n      on \"" +
               OneLine(channel != channels.end() ? channel->name : n.channelId) + "\"\n";
    }
    return out;
}

}  // namespace notify
