// Where F12 puts its screenshot: the player's pictures folder as the XDG user dirs name it, else
// the data folder; a name by the local time that never overwrites an earlier shot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "Harness.h"
#include "ScreenshotKey.h"

namespace {

namespace fs = std::filesystem;

// The folder is worked out anew at each call, so the test changes the environment or the dirs file
// between calls and expects the next answer to follow.
TEST(ScreenshotKey, GoesToThePicturesFolderTheUserDirsNameElseTheDataFolder) {
    const fs::path root = harness::MakeTempDir("rampline-pictures");
    const fs::path data = root / "data", home = root / "home", config = root / "config";
    // "Pictures" under the home folder is left out on purpose: the third case names it and must
    // fall back to the data folder.
    for (const fs::path& dir : {data, home / "Bilder", config, root / "Shots"}) fs::create_directories(dir);
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    unsetenv("XDG_PICTURES_DIR");
    // Opening the stream empties the file, so each call leaves one setting in it, and the
    // temporary closes it before the next lookup reads it.
    auto userDirs = [&](const std::string& line) { std::ofstream(config / "user-dirs.dirs") << "# written by xdg\n" << line << "\n"; };

    userDirs("XDG_PICTURES_DIR=\"$HOME/Bilder\"");
    EXPECT_EQ(app::PicturesDirectory(data), home / "Bilder");
    userDirs("XDG_PICTURES_DIR=\"" + (root / "Shots").string() + "\"");
    EXPECT_EQ(app::PicturesDirectory(data), root / "Shots");
    userDirs("XDG_PICTURES_DIR=\"$HOME/Pictures\"");
    EXPECT_EQ(app::PicturesDirectory(data), data) << "a folder that does not exist";
    setenv("XDG_PICTURES_DIR", (root / "Shots").c_str(), 1);
    EXPECT_EQ(app::PicturesDirectory(data), root / "Shots") << "the environment first";
    setenv("XDG_PICTURES_DIR", "relative/pictures", 1);
    fs::remove(config / "user-dirs.dirs");
    EXPECT_EQ(app::PicturesDirectory(data), data);
    unsetenv("XDG_PICTURES_DIR");
    fs::remove_all(root);
}

TEST(ScreenshotKey, NamesTheShotByTheLocalTimeAndNeverOverwrites) {
    const fs::path folder = harness::MakeTempDir("rampline-shots");
    using namespace std::chrono;
    // A local time carries no zone, so the expected name holds wherever the test runs: 9:30:12
    // becomes 093012.
    const engine::LocalTime at = local_days{year{2027} / 1 / 5} + hours{9} + minutes{30} + seconds{12};
    const fs::path first = app::ScreenshotPath(folder, at);
    EXPECT_EQ(first, folder / "rampline-2027-01-05-093012.png");
    // The file has to exist for its name to be taken; the same second then yields the suffix -2.
    std::ofstream(first) << "png";
    EXPECT_EQ(app::ScreenshotPath(folder, at), folder / "rampline-2027-01-05-093012-2.png");
    fs::remove_all(folder);
}

}  // namespace
