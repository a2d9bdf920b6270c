// The one folder every reader of the game's data starts from: fonts, sounds, textures, levels,
// free-roam themes, vehicles, the bundled configuration host. The binary sets it once at start;
// readers ask for it each time they open a file, so a root set later still takes effect.
#pragma once

#include <filesystem>

namespace engine {

const std::filesystem::path& AssetsRoot();        // the folder set last (empty until set)
void SetAssetsRoot(std::filesystem::path root);   // made absolute here
std::filesystem::path AssetPath(const std::filesystem::path& relative);  // AssetsRoot() / relative

}  // namespace engine
