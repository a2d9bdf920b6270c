// The reminder schedule's file on a disk that fills: it is kept as it is, never moved aside and
// replaced, and it is written again once there is room.
#include "notify/NotificationStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "ChildChecks.h"
#include "Harness.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

const engine::NotificationChannel kChannel{"notification_channel_id", "Get back to the game!",
                                           engine::NotificationImportance::Default, "Notification from Game"};

// The leading 0 is the id. The store's Add answers with a positive number once a reminder is saved
// and with 0 when it is refused.
engine::ScheduledNotification Reminder(std::string title) {
    return {0, std::move(title), "Come back and ride", kChannel.id,
            engine::TimePoint{std::chrono::sys_days{std::chrono::year{2027} / 1 / 6}}, 0s};
}

TEST(NotificationStore, AFullDiskKeepsTheScheduleAsItIsAndItIsWrittenOnceThereIsRoom) {
    const fs::path disk = harness::MakeTempDir("rampline-notify-disk");
    // Checks made in the child are gathered in this object and judged by the parent at the end, so
    // a failed one doesn't stop the lambda.
    harness::ChildChecks checks = harness::RunChecksInChild([&](harness::ChildChecks& check) {
        if (std::string why = harness::MountSmallDisk(disk, "256k"); !why.empty()) {
            check.skipped = why;
            return;
        }
        const fs::path file = disk / "notifications.db";
        {
            // The enclosing block destroys this store before the disk fills, so the later Open has
            // to read both reminders back from the file.
            auto opened = notify::NotificationStore::Open(file);
            opened.store->PutChannel(kChannel);
            opened.store->Add(Reminder("first"));
            opened.store->Add(Reminder("second"));
        }
        const fs::path filler = disk / "filler";
        // Writes 4 KiB blocks until the stream fails, which takes at most 64 of them on a 256k
        // disk. Removing the filler is what makes room again.
        auto fill = [&] {
            std::ofstream out(filler, std::ios::binary);
            const std::string block(4096, 'f');
            while (out.write(block.data(), block.size())) {}
        };
        auto afterASecond = [] { usleep(1'100'000); };  // reopening is tried at most once a second

        // Full when the game starts.
        fill();
        auto opened = notify::NotificationStore::Open(file);
        check.Expect(opened.store != nullptr, "a store: " + opened.message);
        // Needed because Expect carries on after a failure, and the next line dereferences the
        // pointer.
        if (!opened.store) return;
        notify::NotificationStore& store = *opened.store;
        check.Expect(opened.message.find("kept as it is") != std::string::npos, "says so: " + opened.message);
        check.Expect(store.Notifications().size() == 2 && store.Channels().size() == 1, "the schedule is read");
        check.Expect(store.Add(Reminder("third")) == 0, "a write is refused while the disk is full");
        // A file moved aside is recognised by "broken" in its name.
        for (const auto& entry : fs::directory_iterator(disk)) {
            check.Expect(entry.path().filename().string().find("broken") == std::string::npos,
                         "nothing is moved aside: " + entry.path().string());
        }
        fs::remove(filler);
        afterASecond();
        check.Expect(store.Add(Reminder("third")) > 0, "written once there is room");

        // Full while the game runs.
        fill();
        check.Expect(store.Add(Reminder("fourth")) == 0, "refused when the disk fills");
        fs::remove(filler);
        // No wait is needed this time: the store was already writing to its file when the disk
        // filled, so the very next try succeeds.
        check.Expect(store.Add(Reminder("fourth")) > 0, "written at the next try");
        // The four are first, second, third and fourth, once each: the two refused calls left
        // nothing behind. A second store reads them from the file, not from the first one's
        // memory.
        check.Expect(notify::NotificationStore::Open(file).store->Notifications().size() == 4,
                     "every reminder saved is in the file");
    });
    // Cleaned up before the skip below, since GTEST_SKIP returns from the test at once.
    fs::remove_all(disk);
    EXPECT_EQ(checks.failures, "");
    if (!checks.skipped.empty()) GTEST_SKIP() << checks.skipped;
}

}  // namespace
