/*
 * Compares the text listing of a schedule with its exact expected form, for three notifications
 * and for none. Times are fixed, so the output doesn't depend on the machine's clock or zone.
 */
#include "notify/ScheduleListing.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// Only the offset matters: ListSchedule is handed the current time, so Now can return the epoch.
class OffsetClock : public engine::Clock {
public:
    engine::TimePoint Now() override { return {}; }
    std::chrono::seconds UtcOffset(engine::TimePoint) override { return 1h; }
};

TEST(ScheduleListing, ListsEachNotificationInLocalTimeWithItsChannelAndHowFarOffItIs) {
    OffsetClock clock;
    const engine::TimePoint now = std::chrono::sys_days{std::chrono::year{2027} / 1 / 5} + 8h + 30min;
    const std::vector<engine::NotificationChannel> channels{
        {"notification_channel_id", "Get back to the game!", engine::NotificationImportance::Default, ""}};
    // Now is 09:30 local time. The first was due two hours ago, at 07:30, and its line break
    // becomes a space. The last is 73 h 30 min off, listed as 3 d 1 h without the minutes, and its
    // unregistered channel appears by id.
    const std::vector<engine::ScheduledNotification> scheduled{
        {4, "Missed you", "Two lines\nof text", "notification_channel_id", now - 2h, 0s},
        {1, "Ramps await", "Your bike is ready", "notification_channel_id", now + 24h, 0s},
        {2, "Daily ride", "Spin again", "gone_channel", now + 72h + 90min, 48h},
    };
    EXPECT_EQ(notify::ListSchedule(channels, scheduled, now, clock),
              "3 notifications scheduled (local time):\n"
              "  #4  Tue 2027-01-05 07:30  (2 h 0 min overdue)\n"
              "      \"Missed you\": Two lines of text\n"
              "      on \"Get back to the game!\"\n"
              "  #1  Wed 2027-01-06 09:30  (in 1 d 0 h)\n"
              "      \"Ramps await\": Your bike is ready\n"
              "      on \"Get back to the game!\"\n"
              "  #2  Fri 2027-01-08 11:00  (in 3 d 1 h), then every 48 h\n"
              "      \"Daily ride\": Spin again\n"
              "      on \"gone_channel\"\n");
    EXPECT_EQ(notify::ListSchedule(channels, {}, now, clock), "No notifications are scheduled.\n");
}

}  // namespace
