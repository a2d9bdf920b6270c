// The engine's log: free text at info, warning and error level, written to stderr.
// Tests capture it with LogCapture to assert on what the game reported.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2, Off = 3 };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
public:
    static void Write(LogLevel level, std::string_view message);

    // Concatenates every argument with operator<<, so callers write
    // Log::Info("adInterstitialShownCount::", count).
    template <typename... Args> static void Info(const Args&... args) { Emit(LogLevel::Info, args...); }
    template <typename... Args> static void Warning(const Args&... args) { Emit(LogLevel::Warning, args...); }
    template <typename... Args> static void Error(const Args&... args) { Emit(LogLevel::Error, args...); }

    static void SetMinimumLevel(LogLevel level);   // entries below it are dropped (stderr and captures)
    static LogLevel MinimumLevel();
    static bool ParseLevel(std::string_view text, LogLevel& out);  // "info", "warning", "error", "off"

private:
    template <typename... Args> static void Emit(LogLevel level, const Args&... args) {
        if (level < MinimumLevel()) return;
        std::ostringstream out;
        (out << ... << args);
        Write(level, out.str());
    }
};

// Collects every entry written while it lives (nested captures each see all entries).
// stderr output continues unless quiet is set.
class LogCapture {
public:
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogEntry>& Entries() const { return entries_; }
    bool Contains(std::string_view text) const;                  // any level
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(LogLevel level) const;
    void Clear() { entries_.clear(); }

private:
    friend class Log;
    std::vector<LogEntry> entries_;
    bool quiet_;
};

}  // namespace engine
