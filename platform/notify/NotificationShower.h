// What puts a notification on the screen while the game runs, and takes it away again.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/NotificationService.h"

namespace notify {

class NotificationShower {
public:
    virtual ~NotificationShower() = default;
    // Whether notifications can be shown at all (asked once, when the service starts).
    virtual bool Available() = 0;
    // The desktop's id of the shown notification, or nothing when it could not be shown.
    virtual std::optional<std::uint32_t> Show(const engine::ScheduledNotification& notification,
                                              const engine::NotificationChannel& channel) = 0;
    // Closes a notification this game showed, in this run or an earlier one of the session.
    virtual void Close(std::uint32_t desktopId) = 0;
};

}  // namespace notify
