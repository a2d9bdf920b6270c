/*
 * Puts a level file through both the catalog reader and the layout reader and joins what they
 * find, either as a list for one file or as the fault of each level listed.
 */
#include "scenes/LevelFileCheck.h"

#include <algorithm>

#include "layout/LayoutLoader.h"

namespace game::scenes {

std::vector<std::string> LevelFileFaults(const std::filesystem::path& file) {
    std::vector<std::string> faults;
    // The entry that was read is dropped; only the faults are wanted.
    LevelCatalog::ReadFile(file, &faults);
    const layout::LoadResult loaded = layout::LoadLayoutFile(file);
    // A file that is not XML at all fails both readers with the same line.
    if (!loaded && std::find(faults.begin(), faults.end(), loaded.error) == faults.end()) faults.push_back(loaded.error);
    return faults;
}

std::vector<LevelEntry> CheckedPlayerLevels(const std::filesystem::path& folder) {
    std::vector<LevelEntry> levels = LevelCatalog::PlayerLevels(folder);
    for (LevelEntry& level : levels) {
        // A fault from the catalog is kept, and only levels still good are read again.
        if (!level.good()) continue;
        const layout::LoadResult loaded = layout::LoadLayoutFile(level.file);
        if (!loaded) level.fault = loaded.error;
    }
    return levels;
}

}  // namespace game::scenes
