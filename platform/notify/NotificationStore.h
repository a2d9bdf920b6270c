// The notification channels and the schedule, kept in the data directory ("notifications.db",
// SQLite, one committed transaction per change) so they outlive the run that made them.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/NotificationService.h"

struct sqlite3;

namespace notify {

struct StoredNotification {
    engine::ScheduledNotification notification;
    std::string timerUnit;  // the user timer that shows it while the game is closed; "" for none
};

class NotificationStore {
public:
    struct Opened {
        std::unique_ptr<NotificationStore> store;
        std::string message;  // why there is no store, or what was done to get one
    };
    // Creates the file when missing. A file that is not a sound database is moved aside with
    // a timestamped name and an empty store takes its place. One that cannot be written (a full
    // disk, a read-only directory) is kept as it is and read: its writes are refused, and each
    // write tries again (at most once a second) to open it for writing, so the store recovers
    // once there is room. The message then says why it is read only.
    static Opened Open(const std::filesystem::path& file);
    // Reads an existing file without creating or changing anything.
    static Opened OpenForReading(const std::filesystem::path& file);
    static std::unique_ptr<NotificationStore> OpenInMemory();
    ~NotificationStore();

    bool PutChannel(const engine::NotificationChannel& channel);
    std::vector<engine::NotificationChannel> Channels();

    // Returns the new notification's id, 0 when the write failed.
    int Add(const engine::ScheduledNotification& notification);
    bool Remove(int id);
    bool RemoveAll();
    bool Reschedule(int id, engine::TimePoint fireTime);
    bool SetTimerUnit(int id, const std::string& unit);
    // Soonest first.
    std::vector<StoredNotification> Notifications();
    // Those whose fire time is `now` or earlier, soonest first.
    std::vector<StoredNotification> DueBy(engine::TimePoint now);

    bool writable() const { return !readOnly_; }

private:
    explicit NotificationStore(sqlite3* db) : db_(db) {}
    // True when writes reach the file: at once, or after opening it for writing again.
    bool Writable();
    sqlite3* db_;
    std::filesystem::path file_;  // of a store kept read only, to open for writing again
    bool readOnly_ = false;
    std::chrono::steady_clock::time_point lastReopen_{};
};

}  // namespace notify
