/*
 * Checks the systemd-run command line that arms a user timer, which in turn calls notify-send to
 * show a reminder. The tests compare only the unit name and argument list that ArmCommand returns.
 * The current time is passed in as a fixed value, so the expected times don't depend on the clock.
 */
#include "notify/SystemdUserTimers.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

const engine::TimePoint kRealNow = std::chrono::sys_days{std::chrono::year{2027} / 1 / 5} + 9h + 30min;

TEST(SystemdUserTimers, TheTimerCommandPassesEveryValueAsOneArgumentOfItsOwn) {
    // Text that a shell, systemd's $-expansion or notify-send's options would each misread.
    const engine::ScheduledNotification n{3, "$HOME\"; rm -rf ~ `id`", "--help me", "channel", kRealNow + 72h, 48h};
    const engine::NotificationChannel channel{"channel", "Get back to the game!", engine::NotificationImportance::Default, ""};
    const auto command = notify::SystemdUserTimers::ArmCommand(n, channel, "org.rampline.Rampline",
                                                               "/run/user/1000/rampline/shown",
                                                               kRealNow);
    // The name joins the id, 3, with the time of arming in seconds since 1970. It isn't the fire
    // time, which lies 72 h, or 259200 s, later.
    EXPECT_EQ(command.unit, "rampline-notification-3-1799141400");
    // Order counts, as the whole list is compared. The first "--" ends systemd-run's options and
    // the second those of notify-send, so "--help me" arrives as the body text. The title's "$" is
    // doubled, which systemd turns back into one; quotes and backticks stay as they are because no
    // shell reads them. The 48 h repeat becomes 172800 s.
    const std::vector<std::string> expected = {
        "systemd-run", "--user", "--quiet", "--collect", "--unit=rampline-notification-3-1799141400",
        "--on-calendar=2027-01-08 09:30:00 UTC", "--timer-property=AccuracySec=1s", "--on-unit-active=172800s",
        "--property=StandardOutput=append:/run/user/1000/rampline/shown", "--", "notify-send", "--print-id",
        "--app-name=org.rampline.Rampline", "--icon=org.rampline.Rampline",
        "--hint=string:desktop-entry:org.rampline.Rampline", "--urgency=normal", "--category=x-rampline.reminder", "--",
        "$$HOME\"; rm -rf ~ `id`", "--help me"};
    EXPECT_EQ(command.argv, expected);
}

TEST(SystemdUserTimers, TimesOptionsAndUrgencyFollowTheNotification) {
    const struct {
        const char* name;
        std::chrono::seconds fireIn;
        std::chrono::seconds repeat;
        engine::NotificationImportance importance;
        const char* calendar;
        bool repeats;
        const char* urgency;
    } cases[] = {
        {"due already", -3h, 0s, engine::NotificationImportance::Default, "--on-calendar=2027-01-05 09:30:05 UTC", false,
         "--urgency=normal"},
        {"once, low", 6h, 0s, engine::NotificationImportance::Low, "--on-calendar=2027-01-05 15:30:00 UTC", false,
         "--urgency=low"},
        {"high, daily", 1min, 24h, engine::NotificationImportance::High, "--on-calendar=2027-01-05 09:31:00 UTC", true,
         "--urgency=normal"},
    };
    for (const auto& c : cases) {
        const engine::ScheduledNotification n{1, "t", "x", "c", kRealNow + c.fireIn, c.repeat};
        // The empty string is the path for the shown ids, and without one the output property must
        // be left out.
        const auto argv = notify::SystemdUserTimers::ArmCommand(n, {"c", "C", c.importance, ""}, "Rampline", "", kRealNow).argv;
        auto has = [&](const std::string& arg) { return std::find(argv.begin(), argv.end(), arg) != argv.end(); };
        EXPECT_TRUE(has(c.calendar)) << c.name;
        EXPECT_TRUE(has(c.urgency)) << c.name;
        // Only the prefix is matched, so this tells whether a repeat is set, not its length; a
        // repeat of 0 s must add no such argument.
        EXPECT_EQ(std::any_of(argv.begin(), argv.end(), [](const auto& a) { return a.starts_with("--on-unit-active"); }),
                  c.repeats)
            << c.name;
        EXPECT_FALSE(std::any_of(argv.begin(), argv.end(), [](const auto& a) { return a.starts_with("--property=StandardOutput"); }))
            << c.name << ": nowhere to write the shown ids";
    }
}

}  // namespace
