/*
 * Keeps channels and scheduled notifications in memory, so callers can schedule, list and cancel
 * as usual although nothing is ever displayed. The first Schedule logs one warning, and told_
 * suppresses it afterwards.
 */
#include "engine/NotificationService.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

void UnshownNotifications::RegisterChannel(const NotificationChannel& channel) {
    auto same = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
    // Replacing in place keeps the channel's position in Channels().
    if (same != channels_.end()) *same = channel; else channels_.push_back(channel);
}

int UnshownNotifications::Schedule(const ScheduledNotification& notification) {
    if (!told_) {
        Log::Warning("Reminders cannot be shown on this device; the schedule is kept for this run only");
        told_ = true;
    }
    ScheduledNotification kept = notification;
    // The caller's id is overwritten. Ids start at 1, leaving 0 for failure, and are not reused
    // after a cancel.
    kept.id = nextId_++;
    scheduled_.push_back(kept);
    return kept.id;
}

bool UnshownNotifications::Cancel(int id) {
    return std::erase_if(scheduled_, [id](const auto& n) { return n.id == id; }) > 0;
}

void UnshownNotifications::CancelAllScheduled() { scheduled_.clear(); }

std::vector<ScheduledNotification> UnshownNotifications::Scheduled() {
    std::vector<ScheduledNotification> sorted = scheduled_;
    // Sorts a copy; notifications with equal fire times stay in the order they were scheduled.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.fireTime < b.fireTime; });
    return sorted;
}

}  // namespace engine
