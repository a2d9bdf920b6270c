/*
 * Tries the libnotify shower against the real desktop where one can be reached, and its refusal
 * where there is none; each test skips itself in the other's environment.
 */
#include "notify/LibnotifyShower.h"

#include <gtest/gtest.h>

namespace {

// The real desktop path; only where this process has a session bus with a notification server.
TEST(LibnotifyShower, ShowsAndClosesOnTheDesktop) {
    if (!notify::LibnotifyShower::SessionBusPresent()) {
        GTEST_SKIP() << "no session bus: the desktop's notification service cannot be reached here";
    }
    notify::LibnotifyShower shower("Rampline tests");
    // A bus may be present with nobody on it to serve notifications, so this is asked separately.
    if (!shower.Available()) GTEST_SKIP() << "the session bus has no notification server";
    const engine::ScheduledNotification n{1, "Rampline test", "Shown and closed by a test", "c", {}, {}};
    const auto id = shower.Show(n, {"c", "C", engine::NotificationImportance::Low, ""});
    ASSERT_TRUE(id.has_value());
    EXPECT_GT(*id, 0u);
    shower.Close(*id);
}

TEST(LibnotifyShower, WithoutASessionBusItIsNotAvailable) {
    if (notify::LibnotifyShower::SessionBusPresent()) GTEST_SKIP() << "this process has a session bus";
    notify::LibnotifyShower shower("Rampline tests");
    EXPECT_FALSE(shower.Available());
    // Show may be called even when unavailable, and answers with no id.
    EXPECT_FALSE(shower.Show({}, {}).has_value());
}

}  // namespace
