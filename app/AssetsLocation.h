// Where the game's assets are, found at start and never compiled in: --assets DIR, else
// $RAMPLINE_ASSETS, else <the executable's folder>/../share/rampline, which is where an install
// puts them and where the build tree links its source tree's assets/.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct AssetsLocation {
    std::filesystem::path root;  // absolute; empty when none was found
    std::string error;           // one line naming the folder (and where it came from) and what is missing
};

// `fromOption`: the --assets value (empty when not given). `fromEnvironment`: $RAMPLINE_ASSETS
// (unset or empty: not given). `executable`: the running binary's own file.
AssetsLocation LocateAssets(const std::filesystem::path& fromOption, std::optional<std::string> fromEnvironment,
                            const std::filesystem::path& executable);

// The same, with $RAMPLINE_ASSETS and the executable of this process.
AssetsLocation LocateAssets(const std::filesystem::path& fromOption);

// What a folder needs to be the game's assets: empty when it has everything, else what is
// missing ("is not a folder", "is empty", "has no levels/, vehicles/").
std::string MissingAssets(const std::filesystem::path& folder);

}  // namespace app
