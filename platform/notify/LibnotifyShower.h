// Shows notifications through the desktop's notification service (freedesktop notifications
// over the session bus, by libnotify).
#pragma once

#include <string>

#include "notify/NotificationShower.h"

namespace notify {

class LibnotifyShower : public NotificationShower {
public:
    // `appName`: the desktop entry's id, also the name of the icon every notification shows.
    explicit LibnotifyShower(std::string appName);
    ~LibnotifyShower() override;

    // A session bus and a notification server answering on it.
    bool Available() override;
    std::optional<std::uint32_t> Show(const engine::ScheduledNotification& notification,
                                      const engine::NotificationChannel& channel) override;
    void Close(std::uint32_t desktopId) override;

    // Whether this process has a session bus to look for a notification server on.
    static bool SessionBusPresent();

private:
    std::string appName_;
    bool initialised_ = false;
};

}  // namespace notify
