// Where the game finds its assets, and what it says when a folder is not one.
#include "AssetsLocation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameRun.h"
#include "Harness.h"

namespace {

namespace fs = std::filesystem;
using apptest::GameRun;
using apptest::Quote;
using apptest::RunGame;

// Each TEST_F builds its own fixture object, so no folder or file carries over between tests. The
// removal sits in the destructor, which also runs when an ASSERT has left the test body early.
struct AssetsLocationTest : ::testing::Test {
    fs::path dir = harness::MakeTempDir("rampline-assets");
    ~AssetsLocationTest() override { fs::remove_all(dir); }

    // A folder with everything a game's assets hold (empty files will do for finding it).
    fs::path Complete(const fs::path& folder) const {
        // The names stand in the order in which the messages below list what is missing; the XML
        // file written after the loop closes that list.
        for (const char* sub : {"levels", "themes", "vehicles", "textures", "sounds", "confighost"}) {
            // Parents are created along the way, so a caller can ask for a deep folder such as
            // "prefix/share/rampline" without preparing the path first.
            fs::create_directories(folder / sub);
        }
        std::ofstream(folder / "proving_ground.xml") << "<layout/>";
        return folder;
    }
};

// MissingAssets answers with a phrase made to follow the folder's name in a sentence, and with an
// empty string for a complete folder. The last row checks that second answer.
TEST_F(AssetsLocationTest, AFolderThatIsNotOneSaysWhatIsMissing) {
    std::ofstream(dir / "a-file") << "x";
    fs::create_directories(dir / "empty");
    fs::create_directories(dir / "partial/levels");
    fs::create_directories(dir / "partial/sounds");
    // A plain file under a wanted folder's name counts as missing. The partial case therefore
    // lists vehicles/ beside the four names that are absent altogether, and leaves out levels/ and
    // sounds/, which are real folders.
    std::ofstream(dir / "partial/vehicles") << "a file where a folder belongs";
    const struct {
        fs::path folder;
        std::string missing;
    } cases[] = {
        {dir / "nowhere", "does not exist"},
        {dir / "a-file", "is not a folder"},
        {dir / "empty", "is empty"},
        {dir / "partial", "has no themes/, vehicles/, textures/, confighost/, proving_ground.xml"},
        {Complete(dir / "complete"), ""},
    };
    for (const auto& c : cases) EXPECT_EQ(app::MissingAssets(c.folder), c.missing) << c.folder;
}

// The first four calls take the sources away one at a time: option, then variable, then the place
// beside the executable. An unset variable (nullopt) and one set to "" must give the same answer.
TEST_F(AssetsLocationTest, TheOptionComesFirstThenTheVariableThenTheFolderBesideTheExecutable) {
    const fs::path option = Complete(dir / "option"), variable = Complete(dir / "variable");
    // No executable is ever written here; its path is enough. From prefix/bin/rampline the search
    // goes up to prefix and down to share/rampline.
    const fs::path executable = dir / "prefix/bin/rampline";
    const fs::path installed = Complete(dir / "prefix/share/rampline");
    EXPECT_EQ(app::LocateAssets(option, variable.string(), executable).root, option);
    EXPECT_EQ(app::LocateAssets({}, variable.string(), executable).root, variable);
    EXPECT_EQ(app::LocateAssets({}, std::nullopt, executable).root, installed);
    EXPECT_EQ(app::LocateAssets({}, "", executable).root, installed) << "an empty variable is not set";

    // A folder given is used or refused, never passed over for the next place.
    const app::AssetsLocation badOption = app::LocateAssets(dir / "nowhere", variable.string(), executable);
    // The variable passed in the same call names a complete folder, so an empty root proves that a
    // bad option is not rescued by the next source.
    EXPECT_TRUE(badOption.root.empty());
    EXPECT_EQ(badOption.error, "the assets folder " + (dir / "nowhere").string() + " (from --assets) does not exist");
    // The levels folder made by Complete exists but holds nothing, which gives "is empty" instead
    // of "does not exist". The text must also name the variable as the source, so the player knows
    // which setting to correct.
    const app::AssetsLocation badVariable = app::LocateAssets({}, (dir / "option/levels").string(), executable);
    EXPECT_EQ(badVariable.error, "the assets folder " + (dir / "option/levels").string() +
                                     " (from $RAMPLINE_ASSETS) is empty");

    // With neither option nor variable given, nobody chose the folder that failed, so this error
    // goes on to explain how to supply one. The two refusals above end after the reason.
    const app::AssetsLocation none = app::LocateAssets({}, std::nullopt, dir / "elsewhere/bin/rampline");
    EXPECT_TRUE(none.root.empty());
    EXPECT_EQ(none.error, "the assets folder " + (dir / "elsewhere/share/rampline").string() +
                              " (beside the executable) does not exist; give the game its assets with --assets DIR "
                              "or $RAMPLINE_ASSETS");
}

TEST_F(AssetsLocationTest, ARelativeFolderIsTakenFromTheWorkingFolderAndMadeAbsolute) {
    const fs::path folder = Complete(dir / "relative");
    // The working folder belongs to the whole process. It is put back before the check, so that
    // later tests, and the removal of dir, do not run from inside this folder.
    const fs::path before = fs::current_path();
    fs::current_path(dir);
    // Paths compare element by element as written, without looking at the disk. The "./" and the
    // closing slash must therefore be gone from the root for it to equal the plain path in folder.
    const app::AssetsLocation location = app::LocateAssets("relative/./", std::nullopt, "/nowhere/bin/rampline");
    fs::current_path(before);
    EXPECT_EQ(location.root, folder);
}

// The game stops on its first line, before any window: without a display, a check made after
// opening one would never be reached.
TEST_F(AssetsLocationTest, TheGameStopsAtStartWithOneLineNamingTheFolder) {
    std::ofstream(dir / "a-file") << "x";
    const struct {
        std::string args;
        std::string environment;
        std::string line;
    } cases[] = {
        {"--headless", "RAMPLINE_ASSETS=" + Quote((dir / "nowhere").string()),
         "rampline: the assets folder " + (dir / "nowhere").string() + " (from $RAMPLINE_ASSETS) does not exist\n"},
        {"--assets " + Quote((dir / "a-file").string()), "",
         "rampline: the assets folder " + (dir / "a-file").string() + " (from --assets) is not a folder\n"},
        {"--assets " + Quote(dir.string()), "",
         "rampline: the assets folder " + dir.string() + " (from --assets) has no levels/, themes/, vehicles/, "
         "textures/, sounds/, confighost/, proving_ground.xml\n"},
    };
    for (const auto& c : cases) {
        // The data folder is a path that does not exist yet, which lets the last check tell
        // whether the game got as far as creating it. The second argument goes in front of the
        // command: env drops both display variables and sets the row's own assignment, if it has
        // one.
        GameRun run = RunGame(c.args + " --data-dir " + Quote((dir / "data").string()),
                              "env -u DISPLAY -u WAYLAND_DISPLAY " + c.environment);
        EXPECT_EQ(run.exitCode, 1) << c.args;
        // The whole output is compared, not searched, so one extra log line before or after the
        // message fails the row.
        EXPECT_EQ(run.output, c.line) << c.args;
    }
    EXPECT_FALSE(fs::exists(dir / "data")) << "nothing was opened before the check";
}

}  // namespace
