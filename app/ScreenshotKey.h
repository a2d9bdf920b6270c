// F12's screenshot: where it goes and what it is called. The folder is the player's pictures
// folder (XDG_PICTURES_DIR, from the environment or the user-dirs.dirs file of
// $XDG_CONFIG_HOME, else ~/.config), when it names a folder that exists, else the game's data
// folder. The name carries the local time: "rampline-2027-01-05-093012.png", with "-2", "-3"
// after it when that file exists already.
#pragma once

#include <filesystem>

#include "engine/WallClock.h"

namespace app {

std::filesystem::path PicturesDirectory(const std::filesystem::path& dataDirectory);
std::filesystem::path ScreenshotPath(const std::filesystem::path& folder, engine::LocalTime now);

}  // namespace app
