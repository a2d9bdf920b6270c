#include "engine/prefs/PreferencesStore.h"

#include "engine/Log.h"

#include <sqlite3.h>

#include <cctype>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

struct OpenFailure {
    std::string detail;
    int code = SQLITE_OK;
    int systemErrno = 0;
};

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

using WriteProblem = PreferencesStore::WriteProblem;

// strerror's text as it reads inside a sentence: "permission denied".
std::string Reason(int err) {
    std::string text = std::strerror(err);
    if (!text.empty()) text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    return text;
}

WriteProblem ProblemOfErrno(int err) {
    if (err == ENOSPC || err == EDQUOT) return WriteProblem::DiskFull;
    if (err == EACCES || err == EPERM || err == EROFS) return WriteProblem::NotWritable;
    return WriteProblem::Failed;
}

// A refused write, from SQLite's result code and the system error behind it (which may be
// left over from an earlier call, so the code decides first).
WriteProblem ProblemOf(int rc, int err) {
    const int primary = rc & 0xff;
    if (primary == SQLITE_FULL) return WriteProblem::DiskFull;
    if (primary == SQLITE_READONLY || primary == SQLITE_PERM) return WriteProblem::NotWritable;
    return ProblemOfErrno(err);
}

fs::path DirectoryOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// One line naming the cause and the path, for the player and the log.
std::string ProblemText(WriteProblem problem, const fs::path& file, int err, const std::string& sqliteText) {
    fs::path dir = DirectoryOf(file);
    std::error_code ec;
    // A directory still to be made is refused where the path stops existing.
    while (!fs::exists(dir, ec) && dir.has_parent_path() && dir.parent_path() != dir) dir = dir.parent_path();
    switch (problem) {
        case WriteProblem::DiskFull:
            return "the disk holding " + dir.string() + " is full";
        case WriteProblem::NotWritable:
            // The directory first: the journal beside the file needs it as much as the file.
            for (const fs::path& target : {dir, file}) {
                if (::access(target.c_str(), W_OK) != 0 && errno != ENOENT) {
                    return "cannot write to " + target.string() + ": " + Reason(errno);
                }
            }
            return "cannot write to " + dir.string() + ": " + Reason(ProblemOfErrno(err) == problem ? err : EACCES);
        case WriteProblem::Failed:
        case WriteProblem::None:
            break;
    }
    std::string text = "cannot write to " + file.string();
    if (!sqliteText.empty()) text += ": " + sqliteText;
    if (err != 0) text += ": " + Reason(err);
    return text;
}

// For a "file:" URI: everything but unreserved characters and slashes percent-encoded.
std::string UriPath(const fs::path& file) {
    std::string out;
    for (unsigned char c : file.string()) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            out += escaped;
        }
    }
    return out;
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
OpenProblem OpenAndCheck(const fs::path& file, sqlite3*& db, OpenFailure& failure) {
    db = nullptr;
    std::string& detail = failure.detail;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        detail = ErrorText(db, rc);
        failure.code = rc;
        failure.systemErrno = db ? sqlite3_system_errno(db) : 0;
        CloseDb(db);
        return IsCorruptionCode(rc) ? OpenProblem::Corrupt : OpenProblem::Other;
    }
    sqlite3_extended_result_codes(db, 1);
    // While checking, closing must not fold a WAL into a file that may be moved aside.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, 250);

    auto fail = [&](int code, std::string what) {
        detail = what + ": " + ErrorText(db, code);
        failure.code = code;
        failure.systemErrno = sqlite3_system_errno(db);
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

// Opens `file` for reading only, or (when `useFile` is false or the file cannot be read) an
// empty store in memory; either way the connection refuses every write.
sqlite3* OpenForReading(const fs::path& file, bool useFile) {
    auto attempt = [](const std::string& name, int flags, bool create) -> sqlite3* {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(db, 1);
            // Set before the first read, so a WAL file is read without a shared-memory index.
            rc = sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
        }
        std::vector<std::string> rows;
        if (rc == SQLITE_OK) rc = QueryTextRows(db, "SELECT name FROM sqlite_schema", rows);
        if (rc == SQLITE_OK && create) rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) rc = sqlite3_exec(db, "PRAGMA query_only=1", nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) CloseDb(db);
        return db;
    };
    std::error_code ec;
    if (useFile && fs::is_regular_file(file, ec)) {
        if (sqlite3* db = attempt(file.string(), SQLITE_OPEN_READONLY, false)) return db;
        // A WAL file on a read-only directory cannot always be read the usual way; read the
        // database file as it stands.
        if (sqlite3* db = attempt("file:" + UriPath(file) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                  false)) {
            return db;
        }
    }
    return attempt(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, true);
}

bool HasPreferencesTable(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    const bool found = db && sqlite3_prepare_v2(db, "SELECT key, kind, value FROM preferences LIMIT 0", -1, &statement,
                                                nullptr) == SQLITE_OK;
    sqlite3_finalize(statement);
    return found;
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
    auto refused = [&](std::string message) {
        result.status = OpenStatus::Failed;
        result.message = std::move(message);
        return std::move(result);
    };
    int lockFd = -1;
    // The game plays on with what is stored; the warning is the log's one line about it.
    auto readOnly = [&](WriteProblem problem, std::string message) {
        sqlite3* db = OpenForReading(file, true);
        if (!HasPreferencesTable(db)) {
            // A file with nothing of ours in it reads as an empty store.
            CloseDb(db);
            db = OpenForReading(file, false);
        }
        std::unique_ptr<PreferencesStore> store(new PreferencesStore(db, file, lockFd));
        store->PrepareStatements();
        Log::Warning("Preferences: ", message, "; progress will not be saved");
        store->MakeReadOnly(problem, message);
        store->reopenWhenRoom_ = problem == WriteProblem::DiskFull;
        result.store = std::move(store);
        result.status = OpenStatus::ReadOnly;
        result.message = std::move(message);
        return std::move(result);
    };

    std::error_code ec;
    const fs::file_status entry = fs::symlink_status(file, ec);
    if (fs::exists(entry) || fs::is_symlink(entry)) {
        const fs::file_status target = fs::status(file, ec);
        if (!fs::is_regular_file(target)) {
            std::string what = fs::is_directory(target) ? "it is a directory"
                               : !fs::exists(target)    ? "it is a link to nothing"
                                                        : "it is neither a file nor a link to one";
            return refused(file.string() + " is not a file: " + what);
        }
    }
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            const WriteProblem problem = ProblemOfErrno(ec.value());
            if (ec == std::errc::not_a_directory) {
                return refused("cannot keep preferences in " + file.parent_path().string() +
                               ": part of that path is a file, not a directory");
            }
            if (problem == WriteProblem::Failed) return failed("cannot create its directory: " + ec.message());
            return readOnly(problem, ProblemText(problem, file, ec.value(), {}));
        }
    }

    const fs::path lockPath = WithSuffix(file, ".lock");
    lockFd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    int lockErrno = lockFd < 0 ? errno : 0;
    if (lockFd < 0) {
        if (ProblemOfErrno(lockErrno) == WriteProblem::Failed) {
            return failed("cannot open " + lockPath.string() + ": " + std::strerror(lockErrno));
        }
        // Where nothing can be written, a lock already there still keeps out a copy that could.
        lockFd = ::open(lockPath.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (lockFd >= 0 && ::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(lockFd);
        if (err == EWOULDBLOCK) {
            result.status = OpenStatus::Locked;
            result.message = "Preferences file " + file.string() + " is in use by another running copy of Rampline";
            return result;
        }
        return failed("cannot lock " + lockPath.string() + ": " + std::strerror(err));
    }
    if (lockErrno != 0) {
        const WriteProblem problem = ProblemOfErrno(lockErrno);
        return readOnly(problem, ProblemText(problem, file, lockErrno, {}));
    }

    sqlite3* db = nullptr;
    OpenFailure failure;
    OpenProblem problem = OpenAndCheck(file, db, failure);
    OpenStatus status = OpenStatus::Opened;
    if (problem == OpenProblem::Corrupt) {
        std::string moveError;
        const fs::path aside = MoveAside(file, moveError);
        if (aside.empty()) {
            ::close(lockFd);
            return failed("it is damaged (" + failure.detail + ") and could not be moved aside: " + moveError);
        }
        result.message = "Preferences file " + file.string() + " was damaged (" + failure.detail +
                         "); moved aside to " + aside.string() + " and starting with empty preferences";
        Log::Warning(result.message);
        status = OpenStatus::Recovered;
        failure = {};
        problem = OpenAndCheck(file, db, failure);
    }
    if (problem != OpenProblem::None) {
        const WriteProblem writeProblem = ProblemOf(failure.code, failure.systemErrno);
        if (writeProblem != WriteProblem::Failed) {
            return readOnly(writeProblem, ProblemText(writeProblem, file, failure.systemErrno, {}));
        }
        ::close(lockFd);
        return failed(failure.detail);
    }
    if (sqlite3_db_readonly(db, "main") == 1) {
        // SQLite opens a file it may not write for reading without a word.
        const int err = sqlite3_system_errno(db);
        CloseDb(db);
        return readOnly(WriteProblem::NotWritable, ProblemText(WriteProblem::NotWritable, file, err, {}));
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

void PreferencesStore::MakeReadOnly(WriteProblem problem, std::string message) {
    readOnly_ = true;
    problem_ = problem;
    problemMessage_ = std::move(message);
}

bool PreferencesStore::RetryOpen() {
    if (!readOnly_ || !reopenWhenRoom_) return !readOnly_;
    const auto now = std::chrono::steady_clock::now();
    if (lastReopen_ != std::chrono::steady_clock::time_point{} && now - lastReopen_ < std::chrono::seconds(1)) {
        return false;
    }
    lastReopen_ = now;
    std::error_code ec;
    fs::create_directories(DirectoryOf(file_), ec);
    if (lockFd_ < 0) {
        // The lock could not be had while the disk was full; without it no write may start.
        const int fd = ::open(WithSuffix(file_, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            return false;
        }
        lockFd_ = fd;
    }
    // The reading connection holds the file in exclusive locking mode, so it goes first.
    statements_ = std::make_unique<Statements>();
    CloseDb(db_);
    sqlite3* db = nullptr;
    OpenFailure failure;
    if (OpenAndCheck(file_, db, failure) == OpenProblem::None && sqlite3_db_readonly(db, "main") == 0) {
        db_ = db;
        PrepareStatements();
        readOnly_ = false;
        reopenWhenRoom_ = false;
        if (unsaved_.empty() && !deleteAllUnsaved_) {
            Log::Info("Preferences: ", file_.string(), " can be written again");
            problem_ = WriteProblem::None;
            problemMessage_.clear();
        }
        return true;
    }
    CloseDb(db);
    db_ = OpenForReading(file_, true);
    if (!HasPreferencesTable(db_)) {
        CloseDb(db_);
        db_ = OpenForReading(file_, false);
    }
    PrepareStatements();
    return false;
}

void PreferencesStore::LimitSize(std::int64_t bytes) {
    std::vector<std::string> rows;
    QueryTextRows(db_, "PRAGMA page_size", rows);
    const std::int64_t pageSize = rows.empty() ? 4096 : std::max<std::int64_t>(512, std::atoll(rows[0].c_str()));
    // SQLite keeps the limit at no less than the pages already in use.
    const std::string sql = "PRAGMA max_page_count=" + std::to_string(std::max<std::int64_t>(1, bytes / pageSize));
    rows.clear();
    QueryTextRows(db_, sql.c_str(), rows);
}

bool PreferencesStore::Report(int rc, const char* verb, std::optional<std::string_view> key) {
    if (rc == SQLITE_DONE) {
        if (!key) {
            unsaved_.clear();
            deleteAllUnsaved_ = false;
        } else if (auto it = unsaved_.find(*key); it != unsaved_.end()) {
            unsaved_.erase(it);
        }
        if (problem_ != WriteProblem::None && !readOnly_ && unsaved_.empty() && !deleteAllUnsaved_) {
            Log::Info("Preferences: every refused write to ", file_.string(), " is saved now");
            problem_ = WriteProblem::None;
            problemMessage_.clear();
        }
        return true;
    }
    // Said once when the store was opened. One waiting for room keeps count of what it refused,
    // as a store whose disk fills later does.
    if (readOnly_ && !reopenWhenRoom_) return false;
    if (key) {
        unsaved_.emplace(*key);
    } else {
        deleteAllUnsaved_ = true;
    }
    if (readOnly_) return false;
    const int err = sqlite3_system_errno(db_);
    const WriteProblem problem = ProblemOf(rc, err);
    std::string message = file_.empty() ? "cannot write to the in-memory store: " + ErrorText(db_, rc)
                                        : ProblemText(problem, file_, err, ErrorText(db_, rc));
    if (problem != problem_ || message != problemMessage_) {
        if (key) {
            Log::Error("Preferences: ", verb, " key '", *key, "' failed: ", message);
        } else {
            Log::Error("Preferences: ", verb, " failed: ", message);
        }
        problem_ = problem;
        problemMessage_ = std::move(message);
    }
    return false;
}

bool PreferencesStore::RunWrite(sqlite3_stmt* statement, const char* verb, std::optional<std::string_view> key) {
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return Report(rc, verb, key);
}

// The key and the value are bound without a copy: both must outlive the statement's step.
void PreferencesStore::BindUpsert(std::string_view key, const std::variant<int, float, std::string>& value) {
    sqlite3_stmt* upsert = statements_->upsert;
    BindText(upsert, 1, key);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::Int));
        sqlite3_bind_int(upsert, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::Float));
        // SQLite stores NaN as NULL.
        if (std::isnan(*f)) {
            sqlite3_bind_null(upsert, 3);
        } else {
            sqlite3_bind_double(upsert, 3, static_cast<double>(*f));
        }
    } else {
        sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::String));
        BindText(upsert, 3, std::get<std::string>(value));
    }
}

bool PreferencesStore::SetInt(std::string_view key, int value) {
    RetryOpen();
    BindUpsert(key, value);
    return RunWrite(statements_->upsert, "writing", key);
}

bool PreferencesStore::SetFloat(std::string_view key, float value) {
    RetryOpen();
    BindUpsert(key, value);
    return RunWrite(statements_->upsert, "writing", key);
}

bool PreferencesStore::SetString(std::string_view key, std::string_view value) {
    RetryOpen();
    sqlite3_stmt* upsert = statements_->upsert;
    BindText(upsert, 1, key);
    sqlite3_bind_int(upsert, 2, static_cast<int>(Kind::String));
    BindText(upsert, 3, value);
    return RunWrite(upsert, "writing", key);
}

bool PreferencesStore::SetAll(const std::vector<Write>& writes) {
    if (writes.empty()) return true;
    RetryOpen();
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        rc = SQLITE_DONE;
        for (const Write& write : writes) {
            BindUpsert(write.key, write.value);
            rc = sqlite3_step(statements_->upsert);
            sqlite3_reset(statements_->upsert);
            sqlite3_clear_bindings(statements_->upsert);
            if (rc != SQLITE_DONE) break;
        }
        if (rc == SQLITE_DONE) {
            const int commit = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
            if (commit != SQLITE_OK) rc = commit;
        }
        // SQLite may already have rolled back on its own (a full disk does).
        if (rc != SQLITE_DONE && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    bool stored = true;
    for (const Write& write : writes) stored = Report(rc, "writing", write.key) && stored;
    return stored;
}

bool PreferencesStore::DeleteKey(std::string_view key) {
    RetryOpen();
    sqlite3_stmt* deleteKey = statements_->deleteKey;
    BindText(deleteKey, 1, key);
    return RunWrite(deleteKey, "deleting", key);
}

bool PreferencesStore::DeleteAll() {
    RetryOpen();
    return RunWrite(statements_->deleteAll, "deleting all keys", std::nullopt);
}

bool PreferencesStore::Save() {
    if (file_.empty() || readOnly_) return !readOnly_;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    if (rc == SQLITE_BUSY) {
        // Everything is already committed to the WAL; the checkpoint can wait.
        Log::Warning("Preferences: checkpoint of ", file_.string(), " deferred, the file is busy");
        return true;
    }
    // Everything is committed already, so nothing is unsaved: said, not kept as a problem.
    if (rc != SQLITE_OK) Log::Error("Preferences: checkpoint of ", file_.string(), " failed: ", ErrorText(db_, rc));
    return rc == SQLITE_OK;
}

}  // namespace engine
