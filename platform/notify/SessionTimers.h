// What shows the schedule while the game is closed: timers of the user's session, handed the
// pending notifications when the game closes and taken back when it starts again.
#pragma once

#include <string>
#include <vector>

#include "engine/NotificationService.h"

namespace notify {

class SessionTimers {
public:
    virtual ~SessionTimers() = default;
    virtual bool Available() = 0;
    // Starts a timer that shows the notification at `fireTime` (and every repeat interval after
    // it); returns the timer's name, "" when none was started.
    virtual std::string Arm(const engine::ScheduledNotification& notification,
                            const engine::NotificationChannel& channel) = 0;
    // Stops the named timers; ones already gone are no matter.
    virtual void Disarm(const std::vector<std::string>& timers) = 0;
};

}  // namespace notify
