/*
 * Builds and runs systemd-run commands that have the user's systemd call notify-send at a
 * notification's fire time. Arm takes its command from ArmCommand, which starts nothing itself,
 * and returns the unit name; Disarm needs that name to stop the timer. The timers belong to
 * systemd and nothing about them is remembered here, so the caller must keep the names.
 */
#include "notify/SystemdUserTimers.h"

#include <cstdlib>
#include <ctime>

#include "engine/Log.h"
#include "notify/RunProgram.h"

namespace notify {
namespace {

constexpr auto kSoonest = std::chrono::seconds{5};

// UTC keeps the time clear of the local zone and its clock changes. Fractions of a second are
// dropped: 1700000000 s after the epoch gives "2023-11-14 22:13:20 UTC".
std::string CalendarUtc(engine::TimePoint at) {
    const std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

// The service manager expands $NAME and ${NAME} in a command's arguments; "$$" is a dollar sign.
std::string Literal(const std::string& text) {
    // "Win $5" becomes "Win $$5", which notify-send receives as "Win $5".
    std::string out;
    for (char c : text) {
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

}  // namespace

SystemdUserTimers::SystemdUserTimers(std::string appName, std::filesystem::path shownFile)
    : appName_(std::move(appName)), shownFile_(std::move(shownFile)) {}

bool SystemdUserTimers::Available() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    // An unset, empty or relative value counts as no runtime directory.
    if (!runtime || *runtime != '/') return false;
    std::error_code ignored;
    if (!std::filesystem::exists(std::filesystem::path(runtime) / "systemd" / "private", ignored)) return false;
    return OnPath("systemd-run") && OnPath("systemctl") && OnPath("notify-send");
}

SystemdUserTimers::Command SystemdUserTimers::ArmCommand(const engine::ScheduledNotification& notification,
                                                         const engine::NotificationChannel& channel,
                                                         const std::string& appName,
                                                         const std::filesystem::path& shownFile,
                                                         engine::TimePoint realNow) {
    Command command;
    // The time in the name keeps a notification armed again later from clashing with a unit that
    // still exists: id 7 at 1700000000 gives "rampline-notification-7-1700000000".
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(realNow.time_since_epoch()).count();
    command.unit = "rampline-notification-" + std::to_string(notification.id) + "-" + std::to_string(stamp);
    // A calendar time already past would never elapse. A fire time 3 s away moves to 5 s, one a
    // minute away stays.
    const engine::TimePoint fire = std::max(notification.fireTime, realNow + kSoonest);
    std::vector<std::string>& a = command.argv;
    // --collect unloads the unit even after a failure. Without AccuracySec systemd may fire up to
    // a minute late.
    a = {"systemd-run", "--user", "--quiet", "--collect", "--unit=" + command.unit,
         "--on-calendar=" + CalendarUtc(fire), "--timer-property=AccuracySec=1s"};
    if (notification.repeatInterval.count() > 0) {
        a.push_back("--on-unit-active=" + std::to_string(notification.repeatInterval.count()) + "s");
    }
    // --print-id writes the desktop id to standard output, which this appends to the file.
    if (!shownFile.empty()) a.push_back("--property=StandardOutput=append:" + shownFile.string());
    const bool low = channel.importance <= engine::NotificationImportance::Low;
    // The first "--" ends systemd-run's options, the second notify-send's, so a title such as
    // "-50% today" stays text.
    a.insert(a.end(), {"--", "notify-send", "--print-id", "--app-name=" + Literal(appName), "--icon=" + Literal(appName),
                       "--hint=string:desktop-entry:" + Literal(appName),
                       std::string("--urgency=") + (low ? "low" : "normal"), "--category=x-rampline.reminder", "--",
                       Literal(notification.title), Literal(notification.text)});
    return command;
}

std::string SystemdUserTimers::Arm(const engine::ScheduledNotification& notification,
                                   const engine::NotificationChannel& channel) {
    Command command = ArmCommand(notification, channel, appName_, shownFile_, std::chrono::system_clock::now());
    if (RunProgram(command.argv) != 0) {
        engine::Log::Warning("Could not start a user timer for the reminder \"", notification.title, "\"");
        return {};
    }
    // The name has no suffix; Disarm adds ".timer".
    return command.unit;
}

void SystemdUserTimers::Disarm(const std::vector<std::string>& timers) {
    // systemctl stop needs at least one unit.
    if (timers.empty()) return;
    std::vector<std::string> argv = {"systemctl", "--user", "stop", "--"};
    for (const std::string& timer : timers) argv.push_back(timer + ".timer");
    RunProgram(argv);
}

}  // namespace notify
