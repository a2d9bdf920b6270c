/*
 * Holds the data directory in one function-local static, set from RAMPLINE_ASSETS_DIR on first use
 * and replaced by SetAssetsDirectory.
 */
#include "scenes/Assets.h"

namespace game::scenes {
namespace {

std::filesystem::path& Directory() {
    static std::filesystem::path directory = RAMPLINE_ASSETS_DIR;
    return directory;
}

}  // namespace

const std::filesystem::path& AssetsDirectory() { return Directory(); }

void SetAssetsDirectory(std::filesystem::path directory) { Directory() = std::move(directory); }

}  // namespace game::scenes
