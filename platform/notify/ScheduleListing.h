// The schedule as a player reads it: what is scheduled and when, in local time (`rampline
// --notifications`).
#pragma once

#include <string>
#include <vector>

#include "engine/NotificationService.h"
#include "engine/WallClock.h"

namespace notify {

// One line per notification, soonest first, with the channel it goes on and how far off it is
// from `now`; a line saying so when nothing is scheduled. `clock` gives the time zone.
std::string ListSchedule(const std::vector<engine::NotificationChannel>& channels,
                         const std::vector<engine::ScheduledNotification>& scheduled, engine::TimePoint now,
                         engine::Clock& clock);

}  // namespace notify
