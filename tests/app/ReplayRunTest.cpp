// rampline --replay FILE through the real binary: a recorded run rides back to its digest, and
// a replay that no longer fits (a changed level, a digest that does not match, a damaged or
// foreign file) is refused with one line and exit code 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdlib>

#include "GameRun.h"
#include "Harness.h"
#include "replay/Replay.h"

namespace {

namespace fs = std::filesystem;
using apptest::GameRun;
using apptest::Quote;
using apptest::RunGame;

// The search is a plain find, so the prefix may begin in the middle of a line; the damaged-file
// test uses that to cut out the reason that follows the path. When no newline follows, the length
// comes out larger than what is left and substr stops at the end of the output. No match gives an
// empty string.
std::string LineStartingWith(const std::string& output, const std::string& prefix) {
    const std::size_t at = output.find(prefix);
    if (at == std::string::npos) return {};
    return output.substr(at, output.find('\n', at) - at);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, destroyed at the end of the statement, so the bytes are flushed and
// the file closed before the game is started on it.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Each test gets a folder of its own. Recording runs use "data" in it and replays use "replaying",
// so what a replay leaves behind can be told from what the recording kept.
struct ReplayRunTest : ::testing::Test {
    fs::path dir = harness::MakeTempDir("rampline-replay");
    ~ReplayRunTest() override { fs::remove_all(dir); }

    std::string DataDir(const std::string& name = "data") const { return "--data-dir " + Quote((dir / name).string()); }
    fs::path BestRun(const std::string& name = "data") const { return dir / name / "replays" / "level01.rpl"; }

    // The reference driver rides level 1 to its finish; the run keeps its replay.
    GameRun Record(const std::string& extra = {}) {
        GameRun run = RunGame("--headless --mode levels --level 1 --autopilot " + DataDir() + " " + extra);
        // EXPECT and not ASSERT: the fatal form returns without a value, which a function
        // returning a GameRun can't do. A caller therefore goes on after a failed recording, with
        // the failure already noted.
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_TRUE(fs::exists(BestRun())) << run.output;
        return run;
    }
    GameRun Replay(const fs::path& file, const std::string& extra = {}) {
        return RunGame("--headless --replay " + Quote(file.string()) + " " + DataDir("replaying") + " " + extra);
    }
};

TEST_F(ReplayRunTest, ARecordedRunRidesBackToTheSameDigest) {
    const GameRun recorded = Record();
    const std::string digest = LineStartingWith(recorded.output, "[info] run digest: ");
    // A missing line comes back empty, and two empty strings would compare equal below. Asking for
    // the prefix plus 16 characters rules that out.
    ASSERT_EQ(digest.size(), std::string("[info] run digest: ").size() + 16) << recorded.output;

    const GameRun replayed = Replay(BestRun());
    EXPECT_EQ(replayed.exitCode, 0) << replayed.output;
    EXPECT_EQ(LineStartingWith(replayed.output, "[info] run digest: "), digest) << replayed.output;
    EXPECT_NE(replayed.output.find("replay matches"), std::string::npos) << replayed.output;
    EXPECT_FALSE(fs::exists(dir / "replaying" / "replays")) << "riding a replay keeps nothing";
    // find and rfind agree when the name occurs at most once, and also when it is absent, since
    // both then give npos.
    EXPECT_EQ(replayed.output.find("LevelComplete"), replayed.output.rfind("LevelComplete")) << "no result page is shown";
}

// A replay of a level whose file has changed since is ridden, found to take another path, and
// refused saying why.
TEST_F(ReplayRunTest, AReplayIsRefusedAfterItsLevelFileChanged) {
    // The edit is made in a private copy of the assets, and both runs get the same flag, so the
    // changed height is the one difference between them.
    const fs::path assets = dir / "assets";
    fs::copy(RAMPLINE_ASSETS_DIR, assets, fs::copy_options::recursive);
    const std::string flag = "--assets " + Quote(assets.string());
    Record(flag);
    std::string level = ReadFile(assets / "levels" / "level01.xml");
    const std::size_t ramp = level.find("height=\"1.6\"");
    ASSERT_NE(ramp, std::string::npos);
    // The text is replaced by one of the same 12 characters' length, so nothing else in the level
    // file moves.
    level.replace(ramp, 12, "height=\"2.4\"");
    WriteFile(assets / "levels" / "level01.xml", level);

    const GameRun replayed = Replay(BestRun(), flag);
    EXPECT_EQ(replayed.exitCode, 1) << replayed.output;
    EXPECT_NE(replayed.output.find("replay digest mismatch"), std::string::npos) << replayed.output;
    EXPECT_NE(replayed.output.find("its level file has changed since it was recorded"), std::string::npos)
        << replayed.output;
}

TEST_F(ReplayRunTest, ADigestThatDoesNotMatchIsRefused) {
    Record();
    const game::replay::ReplayRead read = game::replay::DecodeReplay(ReadFile(BestRun()));
    ASSERT_TRUE(read.replay) << read.problem;
    game::replay::Replay altered = *read.replay;
    // Flipping the lowest bit gives a different digest whatever the value was. Decoding and
    // encoding again around it keeps the file well formed, so the refusal comes from the
    // comparison after the ride and not from reading the file.
    altered.runDigest ^= 1;
    const fs::path file = dir / "altered.rpl";
    WriteFile(file, game::replay::EncodeReplay(altered));

    const GameRun replayed = Replay(file);
    EXPECT_EQ(replayed.exitCode, 1) << replayed.output;
    EXPECT_NE(replayed.output.find("replay digest mismatch: recorded " + game::replay::DigestHex(altered.runDigest)),
              std::string::npos)
        << replayed.output;
}

TEST_F(ReplayRunTest, ADamagedOrForeignFileIsRefusedWithOneLine) {
    Record();
    const std::string good = ReadFile(BestRun());
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    // Half of a real recording is still recognised as a replay and fails for its length; the other
    // two fail at recognition.
    const Case cases[] = {
        {"cut.rpl", good.substr(0, good.size() / 2), "truncated"},
        {"picture.rpl", "\x89PNG\r\n\x1a\n not a replay", "not a replay file"},
        {"empty.rpl", "", "not a replay file"},
    };
    for (const Case& c : cases) {
        WriteFile(dir / c.name, c.bytes);
        const GameRun run = Replay(dir / c.name);
        EXPECT_EQ(run.exitCode, 1) << c.name << ": " << run.output;
        // The expected text borrows its tail from the output, from the reason to the end of the
        // line, so the wording after the reason is free while the path and the single line are
        // fixed. With the reason absent the tail would be empty, which the next check catches.
        EXPECT_EQ(run.output, "rampline: --replay: " + (dir / c.name).string() + ": " +
                                  LineStartingWith(run.output, c.reason) + "\n")
            << c.name;
        EXPECT_NE(run.output.find(c.reason), std::string::npos) << run.output;
    }
    const GameRun missing = Replay(dir / "nothing-here.rpl");
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.output, "rampline: --replay: " + (dir / "nothing-here.rpl").string() + ": no such file\n");
}

#if RAMPLINE_HAS_DESKTOP
// A screenshot of a ride with the level's best run beside the player, as a player sees it (the
// picture is kept in the test's folder while it runs; the report looks at one taken by hand).
TEST_F(ReplayRunTest, AScreenshotShowsTheGhostBesideTheBike) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // The first run leaves a best run by vehicle 3 in the data folder; the second shares that
    // folder but names no vehicle, and its ghost must still be Blaze.
    RunGame("--headless --mode levels --level 1 --vehicle 3 --autopilot " + DataDir());
    ASSERT_TRUE(fs::exists(BestRun()));
    const fs::path picture = dir / "ghost.png";
    const GameRun run = RunGame("--mode levels --level 1 --autopilot --screenshot " + Quote(picture.string()) +
                                    " --after 4 " + DataDir(),
                                "timeout 120 " RAMPLINE_XVFB_RUN " -s '-screen 0 1280x720x24'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The match stops after the minutes, so the ride's exact time may change without breaking the
    // test.
    EXPECT_NE(run.output.find("[info] ghost 1: Blaze  0:"), std::string::npos) << run.output;
    EXPECT_GT(fs::file_size(picture), 10'000u);
}
#endif

}  // namespace
