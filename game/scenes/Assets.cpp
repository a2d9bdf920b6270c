/*
 * Holds one data directory for the whole program, set from engine::AssetsRoot() on first use
 * unless replaced.
 */
#include "scenes/Assets.h"

#include "engine/AssetsRoot.h"

namespace game::scenes {
namespace {

std::filesystem::path& Directory() {
    static std::filesystem::path directory = engine::AssetsRoot();
    return directory;
}

}  // namespace

const std::filesystem::path& AssetsDirectory() { return Directory(); }

// References handed out earlier by AssetsDirectory see the new path too, since the same object is
// assigned.
void SetAssetsDirectory(std::filesystem::path directory) { Directory() = std::move(directory); }

}  // namespace game::scenes
