/*
 * Decides which folder the game's assets are read from and checks that it has what the game needs.
 * The sources are tried in a fixed order of option, environment and place beside the executable,
 * and the first one given is final: if its folder fails the check, the result is an error and no
 * other source is tried. Each candidate is made absolute, inspected by MissingAssets and returned
 * as either a root or an error line.
 */
#include "AssetsLocation.h"

#include <array>
#include <cstdlib>
#include <system_error>

namespace app {
namespace {

namespace fs = std::filesystem;

// `folder` decides both the test applied to the entry (directory or regular file) and whether its
// name gets a closing slash in the message.
struct Entry {
    const char* name;
    bool folder;
};

// What the readers open at start or on the first pages: a folder without one of these would
// start and then draw empty pages or refuse a level.
constexpr std::array kNeeded{Entry{"levels", true},    Entry{"themes", true},   Entry{"vehicles", true},
                             Entry{"textures", true},  Entry{"sounds", true},   Entry{"confighost", true},
                             Entry{"proving_ground.xml", false}};

// Works on the path's text after making it absolute, so "/a/b/../c" becomes "/a/c" without links
// being followed. If absolute() fails, the path is tidied as it was given.
fs::path Absolute(const fs::path& path) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    fs::path normal = (ec ? path : absolute).lexically_normal();
    // "assets/" and "assets" name one folder, and messages show it one way.
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal;
}

// Fills exactly one of `root` and `error`, so callers can tell success from an empty or filled
// root alone.
AssetsLocation Checked(const fs::path& folder, const std::string& source) {
    AssetsLocation location;
    const fs::path root = Absolute(folder);
    if (std::string missing = MissingAssets(root); !missing.empty()) {
        location.error = "the assets folder " + root.string() + " (" + source + ") " + missing;
        return location;
    }
    location.root = root;
    return location;
}

}  // namespace

std::string MissingAssets(const fs::path& folder) {
    std::error_code ec;
    const fs::file_status status = fs::status(folder, ec);
    if (!fs::exists(status)) return "does not exist";
    if (!fs::is_directory(status)) return "is not a folder";
    // With an error code, a folder that cannot be opened also yields the end iterator, so `ec` has
    // to tell unreadable from empty.
    if (fs::directory_iterator(folder, ec) == fs::directory_iterator()) {
        return ec ? "cannot be read (" + ec.message() + ")" : "is empty";
    }
    std::string missing;
    for (const Entry& entry : kNeeded) {
        const fs::path path = folder / entry.name;
        // A query that fails counts as absent. Links are followed, so a linked folder passes.
        const bool present = entry.folder ? fs::is_directory(path, ec) : fs::is_regular_file(path, ec);
        if (present) continue;
        missing += (missing.empty() ? "" : ", ") + std::string(entry.name) + (entry.folder ? "/" : "");
    }
    return missing.empty() ? std::string() : "has no " + missing;
}

AssetsLocation LocateAssets(const fs::path& fromOption, std::optional<std::string> fromEnvironment,
                            const fs::path& executable) {
    if (!fromOption.empty()) return Checked(fromOption, "from --assets");
    if (fromEnvironment && !fromEnvironment->empty()) return Checked(*fromEnvironment, "from $RAMPLINE_ASSETS");
    if (executable.empty()) {
        return {{}, "the game's own executable cannot be found to look for its assets beside it; give them with "
                    "--assets DIR or $RAMPLINE_ASSETS"};
    }
    // The first parent_path drops the file name and the second its folder: /opt/game/bin/rampline
    // leads to /opt/game/share/rampline.
    const fs::path beside = Absolute(executable).parent_path().parent_path() / "share" / "rampline";
    AssetsLocation location = Checked(beside, "beside the executable");
    if (!location.root.empty()) return location;
    location.error += "; give the game its assets with --assets DIR or $RAMPLINE_ASSETS";
    return location;
}

AssetsLocation LocateAssets(const fs::path& fromOption) {
    const char* environment = std::getenv("RAMPLINE_ASSETS");
    std::error_code ec;
    // On Linux this link names the running binary. If it cannot be read, an empty path is passed
    // on, which matters only when neither other source was given.
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    return LocateAssets(fromOption, environment ? std::optional<std::string>(environment) : std::nullopt,
                        ec ? fs::path() : executable);
}

}  // namespace app
