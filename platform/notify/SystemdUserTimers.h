// Transient timers of the user's systemd (`systemd-run --user --on-calendar=...`) that run
// notify-send when a notification falls due, also while the game is closed. Every value is
// one argument of its own; nothing goes through a shell.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "notify/SessionTimers.h"

namespace notify {

class SystemdUserTimers : public SessionTimers {
public:
    // `shownFile`: where notify-send appends the desktop id of each notification it shows, so
    // the game can close them later; empty for nowhere.
    SystemdUserTimers(std::string appName, std::filesystem::path shownFile);

    // The user's systemd answers on $XDG_RUNTIME_DIR/systemd/private and systemd-run,
    // systemctl and notify-send are installed.
    bool Available() override;
    std::string Arm(const engine::ScheduledNotification& notification,
                    const engine::NotificationChannel& channel) override;
    void Disarm(const std::vector<std::string>& timers) override;

    struct Command {
        std::string unit;
        std::vector<std::string> argv;
    };
    // The systemd-run command for a notification; a fire time already past (or this second)
    // becomes a few seconds from `realNow`. `appName`, the desktop entry's id, is also the icon's
    // name and the entry the desktop takes both from.
    static Command ArmCommand(const engine::ScheduledNotification& notification,
                              const engine::NotificationChannel& channel, const std::string& appName,
                              const std::filesystem::path& shownFile, engine::TimePoint realNow);

private:
    std::string appName_;
    std::filesystem::path shownFile_;
};

}  // namespace notify
