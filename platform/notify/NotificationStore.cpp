/*
 * Keeps notification channels and scheduled notifications in two SQLite tables and turns the rows
 * back into engine types. Opening ends in one of three ways: a store that writes, a store that
 * only reads until a later write manages to reopen the file, or no store and a message. Methods
 * that change data call Writable() before they build a statement, because it may replace db_; the
 * readers use whatever connection db_ holds. The store owns that connection and closes it when
 * destroyed.
 */
#include "notify/NotificationStore.h"

#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/Log.h"

namespace notify {
namespace {

// IF NOT EXISTS lets this run at every open. AUTOINCREMENT ids start at 1 and are not reused after
// a delete, so an old id cannot come to mean a newer notification, and 0 stays free for Add to
// report failure.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS channels(id TEXT PRIMARY KEY, name TEXT NOT NULL, importance INTEGER NOT NULL,"
    " description TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS notifications(id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT NOT NULL,"
    " body TEXT NOT NULL, channel TEXT NOT NULL, fire_ns INTEGER NOT NULL, repeat_s INTEGER NOT NULL,"
    " timer_unit TEXT NOT NULL DEFAULT '');";

// A prepared statement that finalizes itself; binds by position from 1.
class Statement {
public:
    // A failed prepare leaves stmt_ null; Run and Next then return false, so callers need no
    // separate check.
    Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int i, const std::string& text) {
        // SQLITE_TRANSIENT makes SQLite copy the text, so the string may go away before the
        // statement runs.
        sqlite3_bind_text(stmt_, i, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, std::int64_t value) {
        sqlite3_bind_int64(stmt_, i, value);
        return *this;
    }
    // One step of a statement that changes something: true when it ran to the end.
    bool Run() { return stmt_ && sqlite3_step(stmt_) == SQLITE_DONE; }
    // False after the last row and on an error alike, so a reading loop ends in both cases.
    bool Next() { return stmt_ && sqlite3_step(stmt_) == SQLITE_ROW; }
    // Columns count from 0, unlike the bound parameters. The text is fetched before its byte
    // count, as SQLite wants, and copied because the next step invalidates the pointer. NULL
    // becomes "".
    std::string Text(int column) {
        const auto* text = sqlite3_column_text(stmt_, column);
        return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt_, column)) : "";
    }
    std::int64_t Int(int column) { return sqlite3_column_int64(stmt_, column); }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

std::int64_t Nanoseconds(engine::TimePoint at) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(at.time_since_epoch()).count();
}

engine::TimePoint FromNanoseconds(std::int64_t ns) {
    return engine::TimePoint{std::chrono::duration_cast<engine::TimePoint::duration>(std::chrono::nanoseconds{ns})};
}

// quick_check answers with the single row "ok" when it finds nothing wrong, and with descriptions
// of the problems otherwise.
bool IsSound(sqlite3* db) {
    Statement check(db, "PRAGMA quick_check");
    return check.Next() && check.Text(0) == "ok";
}

// On 5 March 2025 at 14:07:09 local time, "notifications.db" becomes
// "notifications.db.broken-20250305-140709".
std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return file.string() + ".broken-" + stamp;
}

enum class OpenOutcome {
    Opened,
    Damaged,  // not a sound database: only this is ever moved aside
    Refused,  // sound, or not there, but it cannot be written now (no space, no permission)
};

bool IsDamage(int rc) {
    // Extended result codes keep the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) &
    // 0xff is 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Opens `file` for reading and writing with its tables in place.
OpenOutcome OpenForWriting(const std::filesystem::path& file, sqlite3*& db, std::string& reason) {
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        // Waits up to two seconds for another connection's lock before a statement fails as busy.
        sqlite3_busy_timeout(db, 2000);
        rc = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
        // As the preferences: a power cut may lose the last change, never the file.
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    }
    bool damaged = IsDamage(rc);
    if (rc == SQLITE_OK) {
        // The check comes before the schema, so no tables are created in a file that is about to
        // be moved aside. Creating them can still uncover damage, hence the second look at rc.
        damaged = !IsSound(db);
        if (!damaged) rc = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
        damaged = damaged || IsDamage(rc);
    }
    // SQLite may fall back to a read-only connection when the file is write protected and still
    // report success, so the connection itself is asked.
    if (rc == SQLITE_OK && !damaged && sqlite3_db_readonly(db, "main") != 1) return OpenOutcome::Opened;
    // The message belongs to the connection, so it is copied into `reason` before the close.
    // SQLite usually hands out a connection even when opening fails, and that one needs closing
    // too.
    reason = damaged ? "not a sound database" : db ? sqlite3_errmsg(db) : "out of memory";
    if (!damaged && rc == SQLITE_OK) reason = "the file is read only";
    sqlite3_close(db);
    db = nullptr;
    return damaged ? OpenOutcome::Damaged : OpenOutcome::Refused;
}

// The file as it stands, read only; null when it holds no schedule that can be read.
sqlite3* OpenReadOnly(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;
    // Where the journal's files cannot be made, the database file is read as it stands.
    std::string uri = "file:";
    // Percent-encodes the path byte by byte, since a bare '?' would start the URI's parameters:
    // "/a b?.db" becomes "file:/a%20b%3F.db". The unsigned char keeps bytes above 127 valid for
    // isalnum.
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    // The plain name goes first because it also sees changes still in the -wal file. With
    // immutable=1 SQLite takes no locks and looks at no journal, which works in a directory that
    // cannot be written.
    for (const std::string& name : {file.string(), uri + "?immutable=1"}) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            Statement tables(db, "SELECT count(*) FROM sqlite_master WHERE name IN ('channels','notifications')");
            if (tables.Next() && tables.Int(0) == 2) return db;
        }
        sqlite3_close(db);
    }
    return nullptr;
}

// An empty schedule in memory, for a store whose file holds none yet.
sqlite3* OpenEmpty() {
    // Has the same tables as a file, so the reading methods work on it unchanged.
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr);
    return db;
}

}  // namespace

// A damaged file takes two rounds: the first moves it aside, the second creates a new one and
// returns the store with the message about the move. If the second round finds damage again, there
// is no store.
NotificationStore::Opened NotificationStore::Open(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    std::string movedAside;
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = nullptr;
        std::string reason;
        const OpenOutcome outcome = OpenForWriting(file, db, reason);
        if (outcome == OpenOutcome::Opened) return {std::unique_ptr<NotificationStore>(new NotificationStore(db)), movedAside};
        if (outcome == OpenOutcome::Refused) {
            // A full disk or a read-only directory: the schedule stays as it is, read from the file
            // (or empty, when there is none to read) until it can be written again.
            sqlite3* reading = OpenReadOnly(file);
            if (!reading) reading = OpenEmpty();
            std::unique_ptr<NotificationStore> store(new NotificationStore(reading));
            store->file_ = file;
            store->readOnly_ = true;
            // Counts the failed open as an attempt, so the first retry also waits a second.
            store->lastReopen_ = std::chrono::steady_clock::now();
            return {std::move(store), "cannot write to " + file.string() + " (" + reason +
                                          "); the schedule is kept as it is and saved once it can be"};
        }
        if (attempt > 0 || !std::filesystem::is_regular_file(file)) {
            return {nullptr, "cannot keep notifications in " + file.string() + ": " + reason};
        }
        // A damaged schedule is only reminders; the player keeps playing with a fresh one.
        const auto aside = AsideName(file);
        std::filesystem::rename(file, aside, ignored);
        // The journal files belong to the old database and must not lie beside the new one under
        // the same name.
        for (const char* suffix : {"-wal", "-shm"}) std::filesystem::remove(file.string() + suffix, ignored);
        movedAside = file.string() + " was not a sound database; it was moved to " + aside.string();
    }
    return {nullptr, "cannot keep notifications in " + file.string()};
}

bool NotificationStore::Writable() {
    if (!readOnly_) return true;
    const auto now = std::chrono::steady_clock::now();
    // After a failed attempt, writes 0.2 s and 0.9 s later are refused without touching the disk;
    // one at 1.1 s tries again. The steady clock keeps this independent of changes to the system
    // time.
    if (now - lastReopen_ < std::chrono::seconds(1)) return false;
    lastReopen_ = now;
    sqlite3* db = nullptr;
    std::string reason;
    // On failure `db` is null again and db_ is untouched, so reading goes on as before. Damage
    // found here moves nothing aside.
    if (OpenForWriting(file_, db, reason) != OpenOutcome::Opened) return false;
    // No statement is open on the old connection, as callers build theirs after this returns.
    // Dropping an in-memory schedule loses nothing, since writes to it were refused.
    sqlite3_close(db_);
    db_ = db;
    readOnly_ = false;
    engine::Log::Info("Reminders: ", file_.string(), " can be written again");
    return true;
}

NotificationStore::Opened NotificationStore::OpenForReading(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        const std::string reason = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        return {nullptr, "cannot read " + file.string() + ": " + reason};
    }
    sqlite3_busy_timeout(db, 2000);
    // Both tables must be there; some other SQLite database opens without error but is turned away
    // here.
    Statement tables(db, "SELECT count(*) FROM sqlite_master WHERE name IN ('channels','notifications')");
    if (!tables.Next() || tables.Int(0) != 2) {
        sqlite3_close(db);
        return {nullptr, "cannot read " + file.string() + ": it holds no notification schedule"};
    }
    return {std::unique_ptr<NotificationStore>(new NotificationStore(db)), {}};
}

std::unique_ptr<NotificationStore> NotificationStore::OpenInMemory() {
    return std::unique_ptr<NotificationStore>(new NotificationStore(OpenEmpty()));
}

NotificationStore::~NotificationStore() { sqlite3_close(db_); }

bool NotificationStore::PutChannel(const engine::NotificationChannel& channel) {
    if (!Writable()) return false;
    // A channel with an id already on record is replaced. The temporary Statement lives until the
    // end of the whole expression, so the chained binds are valid.
    return Statement(db_, "INSERT OR REPLACE INTO channels(id, name, importance, description) VALUES(?,?,?,?)")
        .Bind(1, channel.id)
        .Bind(2, channel.name)
        .Bind(3, static_cast<std::int64_t>(channel.importance))
        .Bind(4, channel.description)
        .Run();
}

std::vector<engine::NotificationChannel> NotificationStore::Channels() {
    std::vector<engine::NotificationChannel> channels;
    Statement rows(db_, "SELECT id, name, importance, description FROM channels ORDER BY id");
    while (rows.Next()) {
        channels.push_back({rows.Text(0), rows.Text(1), static_cast<engine::NotificationImportance>(rows.Int(2)),
                            rows.Text(3)});
    }
    return channels;
}

int NotificationStore::Add(const engine::ScheduledNotification& n) {
    if (!Writable()) return 0;
    // The caller's n.id is not used: SQLite assigns the id, and timer_unit starts as ''.
    Statement insert(db_, "INSERT INTO notifications(title, body, channel, fire_ns, repeat_s) VALUES(?,?,?,?,?)");
    insert.Bind(1, n.title).Bind(2, n.text).Bind(3, n.channelId).Bind(4, Nanoseconds(n.fireTime));
    insert.Bind(5, static_cast<std::int64_t>(n.repeatInterval.count()));
    return insert.Run() ? static_cast<int>(sqlite3_last_insert_rowid(db_)) : 0;
}

bool NotificationStore::Remove(int id) {
    if (!Writable()) return false;
    // Deleting an id that does not exist still runs to the end, so the change count tells whether
    // a row went.
    return Statement(db_, "DELETE FROM notifications WHERE id = ?").Bind(1, std::int64_t{id}).Run() &&
           sqlite3_changes(db_) > 0;
}

bool NotificationStore::RemoveAll() { return Writable() && Statement(db_, "DELETE FROM notifications").Run(); }

bool NotificationStore::Reschedule(int id, engine::TimePoint fireTime) {
    if (!Writable()) return false;
    // True also when no row has this id; only a failed write gives false.
    return Statement(db_, "UPDATE notifications SET fire_ns = ? WHERE id = ?")
        .Bind(1, Nanoseconds(fireTime))
        .Bind(2, std::int64_t{id})
        .Run();
}

bool NotificationStore::SetTimerUnit(int id, const std::string& unit) {
    if (!Writable()) return false;
    return Statement(db_, "UPDATE notifications SET timer_unit = ? WHERE id = ?").Bind(1, unit).Bind(2, std::int64_t{id}).Run();
}

std::vector<StoredNotification> NotificationStore::Notifications() {
    // The latest possible time as the limit lets the whole schedule through, in DueBy's order.
    return DueBy(engine::TimePoint::max());
}

std::vector<StoredNotification> NotificationStore::DueBy(engine::TimePoint now) {
    std::vector<StoredNotification> all;
    // The limit is inclusive, and equal fire times come in the order they were added. Text and Int
    // below use the positions in this SELECT, so both must change together.
    Statement rows(db_,
                   "SELECT id, title, body, channel, fire_ns, repeat_s, timer_unit FROM notifications"
                   " WHERE fire_ns <= ? ORDER BY fire_ns, id");
    rows.Bind(1, Nanoseconds(now));
    while (rows.Next()) {
        StoredNotification stored;
        engine::ScheduledNotification& n = stored.notification;
        n.id = static_cast<int>(rows.Int(0));
        n.title = rows.Text(1);
        n.text = rows.Text(2);
        n.channelId = rows.Text(3);
        n.fireTime = FromNanoseconds(rows.Int(4));
        n.repeatInterval = std::chrono::seconds{rows.Int(5)};
        stored.timerUnit = rows.Text(6);
        all.push_back(std::move(stored));
    }
    return all;
}

}  // namespace notify
