#include "engine/prefs/PreferencesStore.h"

#include "engine/Log.h"

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace engine {
namespace fs = std::filesystem;

struct PreferencesStore::Statements {
    sqlite3_stmt* lookup = nullptr;     // SELECT kind, value WHERE key = ?1
    sqlite3_stmt* upsert = nullptr;     // key ?1, kind ?2, value ?3
    sqlite3_stmt* deleteKey = nullptr;  // key ?1
    sqlite3_stmt* deleteAll = nullptr;

    ~Statements() {
        for (sqlite3_stmt* statement : {lookup, upsert, deleteKey, deleteAll}) sqlite3_finalize(statement);
    }
};

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS preferences ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"  // 0 int, 1 float, 2 string
    " value"
    ") WITHOUT ROWID";

// What went wrong while opening a database file.
enum class OpenProblem { None, Corrupt, Other };

// An empty view may have a null data(); SQLite would then bind NULL instead of "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_STATIC);
}

bool IsCorruptionCode(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string ErrorText(sqlite3* db, int rc) {
    std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return text + " (code " + std::to_string(rc) + ")";
}

// Runs a statement that returns rows of one text column; collects them.
int QueryTextRows(sqlite3* db, const char* sql, std::vector<std::string>& rows) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(statement, 0);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

void CloseDb(sqlite3*& db) {
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

// Opens `file`, checks it is a sound database and sets it up (WAL, table).
// On success returns None with `db` open; otherwise `db` is closed.
OpenProblem OpenAndCheck(const fs::path& file, sqlite3*& db, std::string& detail) {
    db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        detail = ErrorText(db, rc);
        CloseDb(db);
        return IsCorruptionCode(rc) ? OpenProblem::Corrupt : OpenProblem::Other;
    }
    sqlite3_extended_result_codes(db, 1);
    // While checking, closing must not fold a WAL into a file that may be moved aside.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, 250);

    auto fail = [&](int code, std::string what) {
        detail = what + ": " + ErrorText(db, code);
        CloseDb(db);
        return IsCorruptionCode(code) ? OpenProblem::Corrupt : OpenProblem::Other;
    };

    // Reading the schema reads the header and page 1: a text file or random bytes stop here.
    std::vector<std::string> rows;
    rc = QueryTextRows(db, "SELECT name FROM sqlite_schema", rows);
    if (rc != SQLITE_OK) return fail(rc, "reading the schema");

    rows.clear();
    rc = QueryTextRows(db, "PRAGMA quick_check", rows);
    if (rc != SQLITE_OK) return fail(rc, "checking the file");
    if (rows.size() != 1 || rows[0] != "ok") {
        detail = "integrity check failed: " + (rows.empty() ? std::string("no result") : rows[0]);
        CloseDb(db);
        return OpenProblem::Corrupt;
    }

    // The flock already keeps other copies of the game out; holding SQLite's locks for the
    // connection's lifetime (and keeping the WAL index in memory, no -shm) saves several
    // system calls per read. Other processes cannot read the file while the store is open.
    rows.clear();
    rc = QueryTextRows(db, "PRAGMA locking_mode=EXCLUSIVE", rows);
    if (rc != SQLITE_OK) return fail(rc, "taking the file lock");

    rows.clear();
    rc = QueryTextRows(db, "PRAGMA journal_mode=WAL", rows);
    if (rc != SQLITE_OK) return fail(rc, "switching to WAL");
    if (rows.empty() || rows[0] != "wal") {
        detail = "WAL journal mode unavailable";
        CloseDb(db);
        return OpenProblem::Other;
    }
    rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, "creating the table");

    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenProblem::None;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &local);
    return buffer;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

// Renames `file` (and any -wal, -shm, -journal beside it) to a free timestamped name beside it.
// Returns the new name of the database file, or empty on failure (with `error` set).
fs::path MoveAside(const fs::path& file, std::string& error) {
    const std::string stamp = ".corrupt-" + Timestamp();
    fs::path aside = WithSuffix(file, stamp);
    std::error_code ec;
    for (int n = 2; fs::exists(aside, ec) || fs::exists(WithSuffix(aside, "-wal"), ec); ++n) {
        aside = WithSuffix(file, stamp + "-" + std::to_string(n));
    }
    fs::rename(file, aside, ec);
    if (ec) {
        error = ec.message();
        return {};
    }
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        const fs::path from = WithSuffix(file, side);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, WithSuffix(aside, side), ec);
        if (ec) Log::Warning("Preferences: could not move ", from.string(), " aside: ", ec.message());
    }
    return aside;
}

}  // namespace

PreferencesStore::PreferencesStore(sqlite3* db, fs::path file, int lockFd)
    : db_(db), statements_(std::make_unique<Statements>()), file_(std::move(file)), lockFd_(lockFd) {}

PreferencesStore::~PreferencesStore() {
    statements_.reset();  // statements go before the connection
    if (db_) {
        const int rc = sqlite3_close(db_);
        if (rc != SQLITE_OK) Log::Error("Preferences: closing ", file_.string(), " failed: ", sqlite3_errstr(rc));
    }
    if (lockFd_ >= 0) ::close(lockFd_);  // releases the flock
}

PreferencesStore::OpenResult PreferencesStore::Open(const fs::path& file) {
    OpenResult result{nullptr, OpenStatus::Failed, {}};
    // Failures are not logged: the caller stops the game with the message, the one line the
    // player sees.
    auto failed = [&](const std::string& why) {
        result.status = OpenStatus::Failed;
        result.message = "Preferences file " + file.string() + " could not be opened: " + why;
        return std::move(result);
    };

    std::error_code ec;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec) return failed("cannot create its directory: " + ec.message());
    }

    const fs::path lockPath = WithSuffix(file, ".lock");
    const int lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFd < 0) return failed("cannot open " + lockPath.string() + ": " + std::strerror(errno));
    if (::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(lockFd);
        if (err == EWOULDBLOCK) {
            result.status = OpenStatus::Locked;
            result.message = "Preferences file " + file.string() + " is in use by another running copy of Rampline";
            return result;
        }
        return failed("cannot lock " + lockPath.string() + ": " + std::strerror(err));
    }

    sqlite3* db = nullptr;
    std::string detail;
    OpenProblem problem = OpenAndCheck(file, db, detail);
    OpenStatus status = OpenStatus::Opened;
    if (problem == OpenProblem::Corrupt) {
        std::string moveError;
        const fs::path aside = MoveAside(file, moveError);
        if (aside.empty()) {
            ::close(lockFd);
            return failed("it is damaged (" + detail + ") and could not be moved aside: " + moveError);
        }
        result.message = "Preferences file " + file.string() + " was damaged (" + detail + "); moved aside to " +
                         aside.string() + " and starting with empty preferences";
        Log::Warning(result.message);
        status = OpenStatus::Recovered;
        problem = OpenAndCheck(file, db, detail);
    }
    if (problem != OpenProblem::None) {
        ::close(lockFd);
        return failed(detail);
    }

    std::unique_ptr<PreferencesStore> store(new PreferencesStore(db, file, lockFd));
    const std::string prepareError = store->PrepareStatements();
    if (!prepareError.empty()) {
        // A sound database whose preferences table has another shape: not ours to change.
        store.reset();
        return failed("unexpected table layout: " + prepareError);
    }
    result.store = std::move(store);
    result.status = status;
    return result;
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenInMemory() {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(":memory:", &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    std::unique_ptr<PreferencesStore> store(new PreferencesStore(db, {}, -1));
    const std::string error = rc == SQLITE_OK ? store->PrepareStatements() : ErrorText(db, rc);
    if (!error.empty()) {
        Log::Error("Preferences: in-memory store failed: ", error);
        return nullptr;
    }
    return store;
}

std::string PreferencesStore::PrepareStatements() {
    Statements& s = *statements_;
    const std::pair<sqlite3_stmt**, const char*> statements[] = {
        {&s.lookup, "SELECT kind, value FROM preferences WHERE key = ?1"},
        {&s.upsert,
         "INSERT INTO preferences (key, kind, value) VALUES (?1, ?2, ?3)"
         " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value"},
        {&s.deleteKey, "DELETE FROM preferences WHERE key = ?1"},
        {&s.deleteAll, "DELETE FROM preferences"},
    };
    for (const auto& [target, sql] : statements) {
        const int rc = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, target, nullptr);
        if (rc != SQLITE_OK) return ErrorText(db_, rc);
    }
    return {};
}

const fs::path& PreferencesStore::File() const { return file_; }

bool PreferencesStore::BeginLookup(std::string_view key, Kind kind) const {
    sqlite3_stmt* lookup = statements_->lookup;
    BindText(lookup, 1, key);
    const int rc = sqlite3_step(lookup);
    if (rc == SQLITE_ROW) return sqlite3_column_int(lookup, 0) == static_cast<int>(kind);
    if (rc != SQLITE_DONE) Log::Error("Preferences: reading key '", key, "' failed: ", ErrorText(db_, rc));
    return false;
}

void PreferencesStore::EndLookup() const {
    sqlite3_reset(statements_->lookup);
    sqlite3_clear_bindings(statements_->lookup);
}

bool PreferencesStore::HasKey(std::string_view key) const {
    sqlite3_stmt* lookup = statements_->lookup;
    BindText(lookup, 1, key);
    const int rc = sqlite3_step(lookup);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        Log::Error("Preferences: reading key '", key, "' failed: ", ErrorText(db_, rc));
    EndLookup();
    return rc == SQLITE_ROW;
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    int value = defaultValue;
    if (BeginLookup(key, Kind::Int)) value = sqlite3_column_int(statements_->lookup, 1);
    EndLookup();
    return value;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    float value = defaultValue;
    if (BeginLookup(key, Kind::Float)) {
        sqlite3_stmt* lookup = statements_->lookup;
        // SQLite stores NaN as NULL.
        value = sqlite3_column_type(lookup, 1) == SQLITE_NULL ? std::numeric_limits<float>::quiet_NaN()
                                                              : static_cast<float>(sqlite3_column_double(lookup, 1));
    }
    EndLookup();
    return value;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::string value(defaultValue);
    if (BeginLookup(key, Kind::String)) {
        sqlite3_stmt* lookup = statements_->lookup;
        const void* bytes = sqlite3_column_blob(lookup, 1);  // raw bytes: keeps embedded NULs
        const int size = sqlite3_column_bytes(lookup, 1);
        value.assign(bytes ? static_cast<const char*>(bytes) : "", static_cast<size_t>(size));
    }
    EndLookup();
    return value;
}

void PreferencesStore::RunWrite(sqlite3_stmt* statement, std::string_view key, const char* what) {
    const int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) {
        Log::Error("Preferences: ", what, " key '", key, "' in ", file_.empty() ? "memory" : file_.string(),
                   " failed: ", ErrorText(db_, rc));
    }
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void PreferencesStore::SetInt(std::string_view key, int value) {
    sqlite3_stmt* upsert = statements_->upsert;
    BindText(upsert, 1, key);
    sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::Int));
    sqlite3_bind_int(upsert, 3, value);
    RunWrite(upsert, key, "writing");
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    sqlite3_stmt* upsert = statements_->upsert;
    BindText(upsert, 1, key);
    sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::Float));
    if (std::isnan(value)) {
        sqlite3_bind_null(upsert, 3);
    } else {
        sqlite3_bind_double(upsert, 3, static_cast<double>(value));
    }
    RunWrite(upsert, key, "writing");
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    sqlite3_stmt* upsert = statements_->upsert;
    BindText(upsert, 1, key);
    sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::String));
    BindText(upsert, 3, value);
    RunWrite(upsert, key, "writing");
}

void PreferencesStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* deleteKey = statements_->deleteKey;
    BindText(deleteKey, 1, key);
    RunWrite(deleteKey, key, "deleting");
}

void PreferencesStore::DeleteAll() {
    const int rc = sqlite3_step(statements_->deleteAll);
    if (rc != SQLITE_DONE) Log::Error("Preferences: deleting all keys failed: ", ErrorText(db_, rc));
    sqlite3_reset(statements_->deleteAll);
}

void PreferencesStore::Save() {
    if (file_.empty()) return;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc == SQLITE_BUSY) {
        Log::Warning("Preferences: checkpoint of ", file_.string(), " deferred, the file is busy");
    } else if (rc != SQLITE_OK) {
        Log::Error("Preferences: checkpoint of ", file_.string(), " failed: ", ErrorText(db_, rc));
    }
}

}  // namespace engine
