// A level file read the way the run reads it: the level catalog checks the <level> element's
// title, time, coins, bike and medals, the layout reader the track and everything else. Level
// selection lists the player's levels with the first fault; --check-level prints them all.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "progress/LevelCatalog.h"

namespace game::scenes {

// Every fault found, "FILE:LINE: element: problem" each; empty when the level can be ridden.
// The layout reader stops at its first fault, so a file may show more once that is mended.
std::vector<std::string> LevelFileFaults(const std::filesystem::path& file);

// The player's levels in `folder` (LevelCatalog::PlayerLevels) with `fault` set from both readers.
std::vector<LevelEntry> CheckedPlayerLevels(const std::filesystem::path& folder = LevelCatalog::PlayerFolder());

}  // namespace game::scenes
