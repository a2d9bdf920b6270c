/*
 * Filters each message by level, copies it to every live LogCapture and then prints it to stderr
 * unless a capture asks for quiet. The minimum level and the list of captures are shared by the
 * whole process, so a changed level stays in force until it is set again.
 */
#include "engine/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
LogLevel g_minimum = LogLevel::Info;
// Non-owning pointers; each capture adds itself when constructed and removes itself when
// destroyed, which is why it can't be copied.
std::vector<LogCapture*> g_captures;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Off: break;
    }
    return "off";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    // Off is a threshold and not a level to write at, so a minimum of Off drops everything.
    if (level < g_minimum || level == LogLevel::Off) return;
    bool quiet = false;
    for (LogCapture* capture : g_captures) {
        capture->entries_.push_back({level, std::string(message)});
        // One quiet capture silences stderr for all, but the loop goes on so that the other
        // captures still get the entry.
        quiet = quiet || capture->quiet_;
    }
    if (!quiet) {
        // The view need not end in a null character, so its length is passed as the precision.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()), message.data());
    }
}

void Log::SetMinimumLevel(LogLevel level) { g_minimum = level; }
LogLevel Log::MinimumLevel() { return g_minimum; }

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
    // Matches the exact lower-case names that LevelName prints, so "Warning" is refused. On
    // failure out keeps its old value, and a caller can preset a default.
    for (LogLevel level : {LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Off}) {
        if (text == LevelName(level)) {
            out = level;
            return true;
        }
    }
    return false;
}

LogCapture::LogCapture(bool quiet) : quiet_(quiet) { g_captures.push_back(this); }
// Removal is by address, so captures may end in any order.
LogCapture::~LogCapture() { std::erase(g_captures, this); }

bool LogCapture::Contains(std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const LogEntry& e) { return e.message.find(text) != std::string::npos; });
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.level == level && e.message.find(text) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    // Counts this level alone, not the more severe ones.
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                          [&](const LogEntry& e) { return e.level == level; }));
}

}  // namespace engine
