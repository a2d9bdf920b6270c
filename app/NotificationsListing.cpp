/*
 * Prints the scheduled notifications from the store in the data directory and returns an exit
 * code. The path leads from choosing the directory, through opening the store for reading, to one
 * formatted listing; a missing directory or an unreadable store gives 1 with a line on stderr.
 */
#include "NotificationsListing.h"

#include <cstdio>
#include <filesystem>

#include "NowOption.h"
#include "engine/Application.h"
#include "notify/DesktopNotifications.h"
#include "notify/NotificationStore.h"
#include "notify/ScheduleListing.h"

namespace app {

int ListNotifications(const AppOptions& options) {
    const std::filesystem::path dir = options.dataDir.empty() ? engine::Application::DefaultDataDirectory() : options.dataDir;
    if (dir.empty()) {
        std::fputs("rampline: there is no data directory: neither HOME nor XDG_DATA_HOME names an absolute "
                   "directory; run with --data-dir DIR\n",
                   stderr);
        return 1;
    }
    const std::filesystem::path file = dir / notify::DesktopNotifications::kStoreFileName;
    std::error_code ignored;
    // Tested before opening, so a data directory that has no store yet counts as an empty schedule
    // with exit code 0, not as a failure to open.
    if (!std::filesystem::exists(file, ignored)) {
        std::fputs("No notifications are scheduled.\n", stdout);
        return 0;
    }
    auto opened = notify::NotificationStore::OpenForReading(file);
    if (!opened.store) {
        std::fprintf(stderr, "rampline: %s\n", opened.message.c_str());
        return 1;
    }
    std::vector<engine::ScheduledNotification> scheduled;
    for (auto& stored : opened.store->Notifications()) scheduled.push_back(std::move(stored.notification));
    engine::SystemClock clock;
    // With --now the listing is made as of that local time, converted by the same clock that is
    // handed to the listing.
    const engine::TimePoint now = options.now ? clock.FromLocal(*options.now) : clock.Now();
    std::fputs(notify::ListSchedule(opened.store->Channels(), scheduled, now, clock).c_str(), stdout);
    return 0;
}

}  // namespace app
