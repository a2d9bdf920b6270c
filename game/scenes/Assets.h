// Where the game's data files are (levels, the proving ground): the bundled assets/ folder
// unless the app was given another with --assets.
#pragma once

#include <filesystem>

namespace game::scenes {

const std::filesystem::path& AssetsDirectory();
void SetAssetsDirectory(std::filesystem::path directory);

}  // namespace game::scenes
