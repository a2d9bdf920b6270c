// The notification service of the desktop game. Channels and the schedule live in
// "notifications.db" in the data directory. While the game runs it checks once a second which
// notifications are due and shows them through the desktop; when it closes, it hands what is
// still pending to timers of the user's session, which show them while the game is closed, and
// takes them back when the game starts again. With neither, the schedule is kept and the log
// says once that reminders cannot be shown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include "engine/NotificationService.h"
#include "notify/NotificationShower.h"
#include "notify/NotificationStore.h"
#include "notify/SessionTimers.h"
#include "notify/ShownList.h"

namespace notify {

struct DesktopNotificationsSetup {
    std::filesystem::path storeFile;   // empty: kept in memory for the run
    std::filesystem::path shownFile;   // see ShownList; empty: only this run's are closed
    std::unique_ptr<NotificationShower> shower;  // null: none
    std::unique_ptr<SessionTimers> timers;       // null: none
};

class DesktopNotifications : public engine::NotificationService {
public:
    static constexpr const char* kStoreFileName = "notifications.db";

    // libnotify and the user's systemd, the store in `dataDirectory`. `appName`: the desktop
    // entry's id, which notifications carry as their application's name, icon and entry.
    static std::unique_ptr<DesktopNotifications> ForDesktop(const std::filesystem::path& dataDirectory,
                                                            const std::string& appName);

    explicit DesktopNotifications(DesktopNotificationsSetup setup);
    ~DesktopNotifications() override;

    void RegisterChannel(const engine::NotificationChannel& channel) override;
    int Schedule(const engine::ScheduledNotification& notification) override;
    bool Cancel(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    std::vector<engine::NotificationChannel> Channels() override;
    std::vector<engine::ScheduledNotification> Scheduled() override;
    void FrameStart(engine::TimePoint now) override;

private:
    void ShowDue(engine::TimePoint now);
    // Moves a notification past `now`: the next repeat, or off the schedule.
    void Delivered(const engine::ScheduledNotification& notification, engine::TimePoint now);
    void SayUnshownOnce();
    void HandToTimers();

    std::unique_ptr<NotificationStore> store_;
    std::unique_ptr<NotificationShower> shower_;
    std::unique_ptr<SessionTimers> timers_;
    ShownList shownList_;
    bool showerReached_ = false;  // at start; closing what was shown needs only that
    bool canShow_ = false;
    bool haveTimers_ = false;
    bool checked_ = false;
    bool toldUnshown_ = false;
    engine::TimePoint lastCheck_;
    std::set<int> heldByTimers_;  // armed when the game last closed; due ones were shown by them
    std::vector<std::uint32_t> shownThisRun_;
};

}  // namespace notify
