// Local notifications: channels and notifications scheduled for a moment, shown by the device
// also when the game is not running. A device service: the desktop brings one (platform/notify),
// tests a recorder, and every other device the default, which keeps the schedule for the run.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/WallClock.h"

namespace engine {

// The device's scale; a channel of importance None shows nothing.
enum class NotificationImportance { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;  // shown by the device in its notification settings
    NotificationImportance importance = NotificationImportance::Default;
    std::string description;

    bool operator==(const NotificationChannel&) const = default;
};

struct ScheduledNotification {
    int id = 0;  // given by the service when scheduled
    std::string title;
    std::string text;
    std::string channelId;
    TimePoint fireTime;
    std::chrono::seconds repeatInterval{0};  // 0: fires once

    bool operator==(const ScheduledNotification&) const = default;
};

class NotificationService {
public:
    virtual ~NotificationService() = default;

    // Registering a channel again under its id replaces it.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Returns the notification's id (above 0), or 0 when it could not be kept.
    virtual int Schedule(const ScheduledNotification& notification) = 0;
    virtual bool Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    // Removes every notification of the game being shown; scheduled ones stay.
    virtual void CancelAllDisplayed() = 0;

    virtual std::vector<NotificationChannel> Channels() = 0;
    // Soonest first.
    virtual std::vector<ScheduledNotification> Scheduled() = 0;

    // Called by the engine at the start of every frame, on the main thread.
    virtual void FrameStart(TimePoint now) = 0;
};

// Where the device shows no notifications: keeps the schedule for the run, fires nothing and
// says once that reminders cannot be shown.
class UnshownNotifications : public NotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const ScheduledNotification& notification) override;
    bool Cancel(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override {}
    std::vector<NotificationChannel> Channels() override { return channels_; }
    std::vector<ScheduledNotification> Scheduled() override;
    void FrameStart(TimePoint) override {}

private:
    std::vector<NotificationChannel> channels_;
    std::vector<ScheduledNotification> scheduled_;
    int nextId_ = 1;
    bool told_ = false;
};

}  // namespace engine
