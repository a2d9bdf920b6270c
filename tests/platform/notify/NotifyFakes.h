// A shower and user timers that record what the service asks of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "notify/NotificationShower.h"
#include "notify/SessionTimers.h"

namespace notifytest {

// Owned by the test and outliving the fakes, so it can still be read after the service is
// destroyed. Ids start at 100, which keeps them apart from the small ids of scheduled
// notifications.
struct ShowerRecord {
    bool available = true;
    std::vector<std::string> shown;  // titles, in order
    std::vector<std::uint32_t> closed;
    std::uint32_t nextId = 100;
};

class RecordingShower : public notify::NotificationShower {
public:
    explicit RecordingShower(ShowerRecord& record) : record_(record) {}
    bool Available() override { return record_.available; }
    // Succeeds regardless of available, so an entry in shown means the service really asked.
    std::optional<std::uint32_t> Show(const engine::ScheduledNotification& n, const engine::NotificationChannel&) override {
        record_.shown.push_back(n.title);
        return record_.nextId++;
    }
    void Close(std::uint32_t id) override { record_.closed.push_back(id); }

private:
    ShowerRecord& record_;
};

// Unavailable unless a test says otherwise, so closing the game normally arms nothing.
struct TimerRecord {
    bool available = false;
    std::vector<engine::ScheduledNotification> armed;
    std::vector<std::string> disarmed;
};

class RecordingTimers : public notify::SessionTimers {
public:
    explicit RecordingTimers(TimerRecord& record) : record_(record) {}
    bool Available() override { return record_.available; }
    // The name follows from the notification's id: id 2 gives "timer-2", which tests can expect in
    // disarmed.
    std::string Arm(const engine::ScheduledNotification& n, const engine::NotificationChannel&) override {
        record_.armed.push_back(n);
        return "timer-" + std::to_string(n.id);
    }
    void Disarm(const std::vector<std::string>& timers) override {
        // Appends, so the names from several calls add up.
        record_.disarmed.insert(record_.disarmed.end(), timers.begin(), timers.end());
    }

private:
    TimerRecord& record_;
};

}  // namespace notifytest
