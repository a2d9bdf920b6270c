// Where replays live in the data folder and how they are saved and read:
//   replays/levelNN.rpl     the best finished run of level NN (the ghost to beat)
//   replays/last.rpl        the last run of any kind, finished or not
//   replays/shared/         replays from friends, raced in the multiplayer mode
//   replays/share/          what "share" writes for a friend
// Saving goes through a temporary file and a rename, so a crash or a full disk never leaves a
// half-written replay over a good one.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "replay/Replay.h"

namespace game::replay {

std::filesystem::path ReplaysFolder();
std::filesystem::path BestRunPath(int level);
std::filesystem::path LastRunPath();
std::filesystem::path SharedFolder();
std::filesystem::path ShareFolder();

// Empty on success, else one line naming the file.
std::string SaveReplay(const std::filesystem::path& path, const Replay& replay);
// Refuses without reading a file over the size limit; the problem names the file.
ReplayRead LoadReplayFile(const std::filesystem::path& path, const ReplayLimits& limits = {});

// The digest of a layout's file as the game reads it ("level07", "snow"); 0 when unreadable.
std::uint64_t LayoutDigest(std::string_view layoutName);
// The layout a replay rode: its level, or its free-roam theme.
std::string LayoutNameOf(const Replay& replay);

struct SharedReplay {
    std::filesystem::path path;
    Replay replay;
};
// The readable shared replays of a level, fastest finish first; files that are not readable
// replays (each logged as it is skipped) or are of another level are left out.
std::vector<SharedReplay> SharedReplaysOf(int level);
// How many readable shared replays there are for any level, and for each level (index = level).
int SharedReplayCount();
std::vector<int> SharedReplayCountsByLevel();

// Copies the best run of `level` into the share folder under a name that says what it is;
// `written` gets the path. Empty on success, else why not.
std::string ShareBestRun(int level, std::filesystem::path& written);

}  // namespace game::replay
