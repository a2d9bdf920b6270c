// The game's preferences: small typed values (int, float, string) under string keys,
// kept in one SQLite database file in WAL mode. Every Set/Delete is committed at once,
// so a crash of the game loses nothing already written.
//
// A file that turns out to be corrupt or not a database is moved aside next to itself
// ("prefs.db.corrupt-YYYYMMDD-HHMMSS", never deleted) and the store starts empty.
// A file held by another running copy of the game is refused (OpenStatus::Locked);
// the lock is an advisory flock on "<file>.lock" held for the store's lifetime.
// A store that can be read but not written (a read-only file or directory, a full disk) is
// opened for reading (OpenStatus::ReadOnly): the game plays on with what is stored, and every
// write reports failure. One opened so for a full disk tries again to open for writing (at most
// once a second, at a write or at RetryOpen()), so it recovers once there is room, as a disk that
// fills later does. A path that is not a file (a directory, a dangling link) is refused.
//
// One store is used from one thread at a time (its prepared statements are shared).
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferencesStore {
public:
    enum class OpenStatus {
        Opened,
        Recovered,  // a corrupt file was moved aside; the store starts empty
        Locked,     // another process (or another store in this one) holds the file
        Failed,
        ReadOnly,   // readable but not writable; writeProblem() says why
    };
    // Why writes fail. Kept while any refused write is still unsaved: until each key refused
    // has since been written or deleted (on a full disk a small write may fit where a larger
    // one did not, so one success says little).
    enum class WriteProblem {
        None,
        DiskFull,     // no space left (or the size limit reached)
        NotWritable,  // a read-only file, directory or file system, or no permission
        Failed,       // any other refusal
    };
    struct OpenResult {
        std::unique_ptr<PreferencesStore> store;  // null when Locked or Failed
        OpenStatus status;
        std::string message;  // empty when Opened; otherwise one line for the player or the log
    };

    // Opens or creates the database file `file` (its directory is created when missing).
    static OpenResult Open(const std::filesystem::path& file);
    // An in-memory store for tools and benchmarks that need no file.
    static std::unique_ptr<PreferencesStore> OpenInMemory();
    ~PreferencesStore();

    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    bool HasKey(std::string_view key) const;
    // Writes return true once committed; false when refused (see writeProblem()), leaving the
    // stored value as it was. The first of a run of failures with one cause is logged.
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // A key that is absent, or was written as another type, yields the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    // Several keys written as one transaction: every value is stored, or (false) none is, so a
    // refused write or a crash never leaves half of them (a purchase: the coins and the item).
    struct Write {
        std::string key;
        std::variant<int, float, std::string> value;
    };
    bool SetAll(const std::vector<Write>& writes);

    // Every write is already committed; Save() checkpoints the WAL into the database file
    // (and syncs it). It never loses data; false when the checkpoint could not be written.
    bool Save();

    // A store opened for reading because the disk was full opens for writing again if it now
    // can (tried at most once a second); true when it writes to its file. Writes call it too.
    bool RetryOpen();

    WriteProblem writeProblem() const { return problem_; }
    // One line naming the cause and the path ("the disk holding DIR is full", "cannot write to
    // DIR: permission denied"); empty while writes succeed.
    const std::string& writeProblemMessage() const { return problemMessage_; }

    // Caps the database at about `bytes`: writes that would grow it further fail as on a full
    // disk. For a quota of the game's own, and for tests of a full disk.
    void LimitSize(std::int64_t bytes);

    const std::filesystem::path& File() const;  // empty for an in-memory store

private:
    enum class Kind : int { Int = 0, Float = 1, String = 2 };
    struct Statements;

    PreferencesStore(sqlite3* db, std::filesystem::path file, int lockFd);
    std::string PrepareStatements();  // empty on success, else SQLite's error
    // Writes are refused from the start, for `problem`; reads go on.
    void MakeReadOnly(WriteProblem problem, std::string message);

    // Binds the key to the lookup statement and steps it; true when a row of `kind` is ready.
    // The caller reads column 1 and must call EndLookup().
    bool BeginLookup(std::string_view key, Kind kind) const;
    void EndLookup() const;
    // `key` is the key written; none for every key. `verb` names the write in the log.
    bool RunWrite(sqlite3_stmt* statement, const char* verb, std::optional<std::string_view> key);
    // Binds one value to the upsert statement.
    void BindUpsert(std::string_view key, const std::variant<int, float, std::string>& value);
    // Records the outcome of a write: names the problem on failure, and clears it once no
    // refused write is left unsaved.
    bool Report(int rc, const char* verb, std::optional<std::string_view> key);

    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    std::filesystem::path file_;
    int lockFd_ = -1;
    bool readOnly_ = false;
    bool reopenWhenRoom_ = false;  // read-only for a full disk: RetryOpen() may end it
    std::chrono::steady_clock::time_point lastReopen_{};
    WriteProblem problem_ = WriteProblem::None;
    std::string problemMessage_;
    std::set<std::string, std::less<>> unsaved_;  // keys whose last write was refused
    bool deleteAllUnsaved_ = false;
};

}  // namespace engine
