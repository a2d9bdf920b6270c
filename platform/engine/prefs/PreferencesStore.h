// The game's preferences: small typed values (int, float, string) under string keys,
// kept in one SQLite database file in WAL mode. Every Set/Delete is committed at once,
// so a crash of the game loses nothing already written.
//
// A file that turns out to be corrupt or not a database is moved aside next to itself
// ("prefs.db.corrupt-YYYYMMDD-HHMMSS", never deleted) and the store starts empty.
// A file held by another running copy of the game is refused (OpenStatus::Locked);
// the lock is an advisory flock on "<file>.lock" held for the store's lifetime.
//
// One store is used from one thread at a time (its prepared statements are shared).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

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
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // A key that is absent, or was written as another type, yields the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    // Every write is already committed; Save() checkpoints the WAL into the database file
    // (and syncs it). It never loses data.
    void Save();

    const std::filesystem::path& File() const;  // empty for an in-memory store

private:
    enum class Kind : int { Int = 0, Float = 1, String = 2 };
    struct Statements;

    PreferencesStore(sqlite3* db, std::filesystem::path file, int lockFd);
    std::string PrepareStatements();  // empty on success, else SQLite's error

    // Binds the key to the lookup statement and steps it; true when a row of `kind` is ready.
    // The caller reads column 1 and must call EndLookup().
    bool BeginLookup(std::string_view key, Kind kind) const;
    void EndLookup() const;
    void RunWrite(sqlite3_stmt* statement, std::string_view key, const char* what);

    sqlite3* db_ = nullptr;
    std::unique_ptr<Statements> statements_;
    std::filesystem::path file_;
    int lockFd_ = -1;
};

}  // namespace engine
