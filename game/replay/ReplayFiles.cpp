/*
 * Maps levels and purposes to paths under the replays folder and moves replays between those paths
 * and memory. Saving encodes the replay and hands the bytes to web::ReplaceFileSafely; loading
 * goes through LoadReplayFile, which puts the path in front of whatever DecodeReplay refused. The
 * queries on shared replays all start from ReadSharedFolder, and nothing is cached, so each call
 * reads and decodes the files again.
 */
#include "replay/ReplayFiles.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Application.h"
#include "engine/Log.h"
#include "layout/LayoutFiles.h"
#include "progress/LevelCatalog.h"
#include "replay/BestTimes.h"
#include "web/SafeFileReplace.h"

namespace game::replay {
namespace fs = std::filesystem;

namespace {

constexpr int kMostSharedFiles = 200;  // a folder of thousands is not read on a page's start

// An empty file gives an empty string, not nullopt, so it is told apart from one that would not
// open.
std::optional<std::string> ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Letters and digits only, so a rider name from a file never makes a path of its own.
std::string FileWord(const std::string& text) {
    std::string word;
    for (char c : text) {
        // Characters outside these ranges are dropped, spaces and non-ASCII bytes included:
        // "Jo-Ann 7" becomes "joann7".
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) word += c;
        if (c >= 'A' && c <= 'Z') word += static_cast<char>(c - 'A' + 'a');
    }
    return word.empty() ? "rider" : word;
}

}  // namespace

fs::path ReplaysFolder() { return engine::Application::persistentDataPath() / "replays"; }

// Pads the level to two digits: 7 gives level07.rpl.
fs::path BestRunPath(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.rpl", level);
    return ReplaysFolder() / name;
}

fs::path LastRunPath() { return ReplaysFolder() / "last.rpl"; }
fs::path SharedFolder() { return ReplaysFolder() / "shared"; }
fs::path ShareFolder() { return ReplaysFolder() / "share"; }

std::string SaveReplay(const fs::path& path, const Replay& replay) {
    std::error_code ec;
    // Runs on each save, so the first one needs no set-up; a folder that already exists is not an
    // error.
    fs::create_directories(path.parent_path(), ec);
    if (ec) return "cannot make the folder " + path.parent_path().string() + ": " + ec.message();
    return web::ReplaceFileSafely(path, EncodeReplay(replay));
}

ReplayRead LoadReplayFile(const fs::path& path, const ReplayLimits& limits) {
    ReplayRead read;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        read.problem = path.string() + ": " + (fs::exists(path, ec) ? "not a file" : "no such file");
        return read;
    }
    const auto size = fs::file_size(path, ec);
    // If the size cannot be had, the read goes ahead, and DecodeReplay applies the same limit to
    // the bytes.
    if (!ec && size > limits.maxBytes) {
        read.problem = path.string() + ": too large: " + std::to_string(size) + " bytes, a replay is at most " +
                       std::to_string(limits.maxBytes);
        return read;
    }
    const std::optional<std::string> bytes = ReadWhole(path);
    if (!bytes) {
        read.problem = path.string() + ": cannot be read";
        return read;
    }
    read = DecodeReplay(*bytes, limits);
    if (!read.replay) read.problem = path.string() + ": " + read.problem;
    return read;
}

// Zero covers both a name that has no path and a file that cannot be read.
std::uint64_t LayoutDigest(std::string_view layoutName) {
    const std::optional<fs::path> path = layout::LayoutFiles::PathOf(layoutName);
    if (!path) return 0;
    const std::optional<std::string> bytes = ReadWhole(*path);
    return bytes ? ContentDigest(*bytes) : 0;
}

// Free roam goes by theme, with an empty name when the theme is out of range, -1 included. The
// other kinds go by level.
std::string LayoutNameOf(const Replay& replay) {
    if (replay.kind == RunKind::FreeRoam) {
        return replay.theme >= 0 && replay.theme <= static_cast<int>(layout::Theme::Desert)
                   ? layout::LayoutFiles::ThemeName(static_cast<layout::Theme>(replay.theme))
                   : std::string();
    }
    return LevelCatalog::FileName(replay.level);
}

namespace {

// Every readable, finished replay in the shared folder, in name order.
std::vector<SharedReplay> ReadSharedFolder() {
    std::vector<SharedReplay> found;
    std::error_code ec;
    // With an error code, a folder that is missing or will not open gives an empty list instead of
    // an exception.
    fs::directory_iterator it(SharedFolder(), ec);
    if (ec) return found;
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : it) {
        if (entry.path().extension() == ".rpl") files.push_back(entry.path());
        // Counts paths before any is decoded, so files that are skipped later use up the limit
        // too.
        if (static_cast<int>(files.size()) >= kMostSharedFiles) break;
    }
    // Directory iteration has no fixed order, so the name order is made here.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        ReplayRead read = LoadReplayFile(file);
        if (!read.replay) {
            engine::Log::Warning("shared replay skipped: ", read.problem);
            continue;
        }
        if (read.replay->finished()) found.push_back({file, std::move(*read.replay)});
    }
    return found;
}

}  // namespace

std::vector<SharedReplay> SharedReplaysOf(int level) {
    std::vector<SharedReplay> found = ReadSharedFolder();
    std::erase_if(found, [level](const SharedReplay& s) { return s.replay.level != level; });
    // Stable, so replays with the same finishStep stay in name order.
    std::stable_sort(found.begin(), found.end(), [](const SharedReplay& a, const SharedReplay& b) {
        return a.replay.finishStep < b.replay.finishStep;
    });
    return found;
}

int SharedReplayCount() { return static_cast<int>(ReadSharedFolder().size()); }

std::vector<int> SharedReplayCountsByLevel() {
    // One slot more than there are levels, so that the level is the index. Slot 0 stays zero,
    // because DecodeReplay refuses level 0.
    std::vector<int> counts(static_cast<std::size_t>(LevelCatalog::Count()) + 1, 0);
    for (const SharedReplay& shared : ReadSharedFolder()) {
        const auto level = static_cast<std::size_t>(shared.replay.level);
        if (level < counts.size()) ++counts[level];
    }
    return counts;
}

// Decodes the best run and encodes it again instead of copying bytes, so a damaged file is not
// passed on. written is left alone when no best run can be read, but is set before the save, so
// after a failed save it still names the target.
std::string ShareBestRun(int level, fs::path& written) {
    ReplayRead read = LoadReplayFile(BestRunPath(level));
    if (!read.replay) return "no best run of level " + std::to_string(level) + " to share";
    const Replay& best = *read.replay;
    char name[96];
    // A run of level 7 in 41.26 s whose rider name has no usable characters becomes
    // level07-rider-41.26s.rpl. The decoder's limit of 32 bytes on the name keeps the whole within
    // the buffer.
    std::snprintf(name, sizeof name, "level%02d-%s-%.2fs.rpl", level, FileWord(best.riderName).c_str(),
                  best.finishSeconds());
    written = ShareFolder() / name;
    return SaveReplay(written, best);
}

}  // namespace game::replay
