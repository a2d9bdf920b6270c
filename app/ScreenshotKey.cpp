/*
 * Chooses the folder and the file name for a picture, touching the disk only to look.
 * PicturesDirectory tries the environment first, then the user-dirs.dirs file, and falls back to
 * its argument when neither names an existing absolute folder. ScreenshotPath joins a folder to a
 * name made from the local time, and counts up until it finds one that is not taken.
 */
#include "ScreenshotKey.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace app {
namespace {

std::string Env(const char* name) {
    // getenv gives null for an unset name, which a std::string cannot be built from; unset and
    // empty both come back as "".
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The value of XDG_PICTURES_DIR in user-dirs.dirs: a quoted path, "$HOME/..." or absolute.
std::filesystem::path FromUserDirs(const std::filesystem::path& file, const std::string& home) {
    // A file that does not open yields no lines, so the result is the empty path.
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const std::string key = "XDG_PICTURES_DIR=";
        if (!line.starts_with(key)) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.starts_with("$HOME")) {
            if (home.empty()) return {};
            // "$HOME" is five characters: with home "/home/u", "$HOME/Pictures" becomes
            // "/home/u/Pictures".
            value = home + value.substr(5);
        }
        return value;
    }
    return {};
}

bool UsableFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // The error_code overload returns false on failure instead of throwing, and an empty path
    // already fails is_absolute.
    return folder.is_absolute() && std::filesystem::is_directory(folder, error);
}

}  // namespace

std::filesystem::path PicturesDirectory(const std::filesystem::path& dataDirectory) {
    const std::string home = Env("HOME");
    std::filesystem::path pictures = Env("XDG_PICTURES_DIR");
    if (!UsableFolder(pictures)) {
        std::filesystem::path config = Env("XDG_CONFIG_HOME");
        // A relative XDG_CONFIG_HOME is treated like an unset one.
        if (!config.is_absolute()) config = home.empty() ? std::filesystem::path() : std::filesystem::path(home) / ".config";
        pictures = config.empty() ? std::filesystem::path() : FromUserDirs(config / "user-dirs.dirs", home);
    }
    return UsableFolder(pictures) ? pictures : dataDirectory;
}

std::filesystem::path ScreenshotPath(const std::filesystem::path& folder, engine::LocalTime now) {
    const auto day = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::year_month_day date{day};
    const std::chrono::hh_mm_ss time{std::chrono::floor<std::chrono::seconds>(now - day)};
    char stem[64];
    std::snprintf(stem, sizeof stem, "rampline-%04d-%02u-%02u-%02ld%02ld%02ld", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<long>(time.hours().count()), static_cast<long>(time.minutes().count()),
                  static_cast<long>(time.seconds().count()));
    std::filesystem::path path = folder / (std::string(stem) + ".png");
    std::error_code error;
    // The error_code overload reports false on an error too, which ends the loop with the current
    // path.
    for (int n = 2; std::filesystem::exists(path, error); ++n) path = folder / (std::string(stem) + "-" + std::to_string(n) + ".png");
    return path;
}

}  // namespace app
