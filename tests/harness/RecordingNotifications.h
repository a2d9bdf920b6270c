// The notification service of the tests: keeps what the game registers and schedules, shows
// nothing, and counts the calls to clear what is displayed.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/NotificationService.h"

namespace harness {

struct NotificationRecord {
    std::vector<engine::NotificationChannel> channels;  // every registration, in order
    std::vector<engine::ScheduledNotification> scheduled;
    int cancelAllDisplayedCalls = 0;
};

class RecordingNotifications : public engine::NotificationService {
public:
    explicit RecordingNotifications(NotificationRecord& record) : record_(record) {}

    void RegisterChannel(const engine::NotificationChannel& channel) override { record_.channels.push_back(channel); }
    int Schedule(const engine::ScheduledNotification& notification) override {
        record_.scheduled.push_back(notification);
        record_.scheduled.back().id = static_cast<int>(record_.scheduled.size());
        return record_.scheduled.back().id;
    }
    bool Cancel(int id) override {
        return std::erase_if(record_.scheduled, [id](const auto& n) { return n.id == id; }) > 0;
    }
    void CancelAllScheduled() override { record_.scheduled.clear(); }
    void CancelAllDisplayed() override { ++record_.cancelAllDisplayedCalls; }
    std::vector<engine::NotificationChannel> Channels() override { return record_.channels; }
    std::vector<engine::ScheduledNotification> Scheduled() override { return record_.scheduled; }
    void FrameStart(engine::TimePoint) override {}

private:
    NotificationRecord& record_;
};

}  // namespace harness
