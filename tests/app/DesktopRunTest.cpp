// The windowed game as launched from a terminal: where no one could see the window it stops
// at once and says how to play without one; on a (virtual) display it honours --seconds.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "GameRun.h"
#include "Harness.h"
#include "engine/prefs/PreferencesStore.h"

namespace {

using apptest::GameRun;
using apptest::Quote;
using apptest::RunGame;

// A game that wrongly keeps running is stopped here, and fails the test, instead of hanging it.
constexpr const char* kTimeLimit = "timeout 60";

struct DesktopRunTest : ::testing::Test {
    std::filesystem::path dir = harness::MakeTempDir("rampline-desktop");
    ~DesktopRunTest() override { std::filesystem::remove_all(dir); }
    std::string DataDir() const { return "--data-dir " + Quote(dir.string()); }
    GameRun RunOnVirtualScreen(const std::string& options) const {
        return RunGame(options + " " + DataDir(), std::string(kTimeLimit) + " " RAMPLINE_XVFB_RUN " -s '-screen 0 1280x720x24'");
    }
};

// Why a windowed run cannot be tried here, or nullptr when it can.
const char* WhyNoVirtualScreen() {
#ifndef RAMPLINE_HAS_DESKTOP
    return "this build has no window";
#else
    return std::system("command -v xvfb-run >/dev/null 2>&1") != 0 ? "xvfb-run is not installed" : nullptr;
#endif
}

TEST_F(DesktopRunTest, WithoutAVisibleDisplayTheGameStopsAndPointsToHeadless) {
    for (const char* environment : {"env -u DISPLAY -u WAYLAND_DISPLAY", "env SDL_VIDEODRIVER=offscreen",
                                    "env SDL_VIDEODRIVER=dummy"}) {
        GameRun run = RunGame("--seconds 30 " + DataDir(), std::string(kTimeLimit) + " " + environment);
        EXPECT_EQ(run.exitCode, 1) << environment << ":\n" << run.output;
        EXPECT_NE(run.output.find("--headless"), std::string::npos) << environment << ":\n" << run.output;
    }
}

// The pages are written in the system's DejaVu Sans; with the system's fonts hidden (a private
// mount over them) the game says which package brings them, before it opens a window.
TEST_F(DesktopRunTest, WithoutTheSystemFontsTheGameStopsAndNamesTheirPackage) {
#ifndef RAMPLINE_HAS_DESKTOP
    GTEST_SKIP() << "this build has no window";
#endif
    if (geteuid() != 0 || std::system("unshare -m true 2>/dev/null") != 0) {
        GTEST_SKIP() << "no mount namespace to hide the system's fonts in";
    }
    const std::string hide =
        "unshare -m --propagation private sh -c 'mount -t tmpfs none /usr/share/fonts && "
        "mkdir -p \"$0/cache\" && exec env XDG_CACHE_HOME=\"$0/cache\" DISPLAY= WAYLAND_DISPLAY= \"$@\"' " +
        Quote(dir.string());
    GameRun run = RunGame("--seconds 30 " + DataDir(), std::string(kTimeLimit) + " " + hide);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("rampline: no DejaVu Sans font (regular and bold) found through fontconfig or in "
                              "/usr/share/fonts/truetype/dejavu; install the fonts-dejavu-core package\n"),
              std::string::npos)
        << run.output;
    EXPECT_EQ(run.output.find("no display"), std::string::npos) << "the fonts are looked for first:\n" << run.output;
}

TEST_F(DesktopRunTest, AWindowedRunEndsAfterItsSeconds) {
    if (const char* why = WhyNoVirtualScreen()) GTEST_SKIP() << why;
    GameRun run = RunOnVirtualScreen("--seconds 1 --log-level warning");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

// The "Frames presented: N of M" line a windowed run logs as it ends.
void ReadPresentedFrames(const std::string& output, long long& presented, long long& frames) {
    const auto at = output.find("Frames presented: ");
    ASSERT_NE(at, std::string::npos) << output;
    ASSERT_EQ(std::sscanf(output.c_str() + at, "Frames presented: %lld of %lld", &presented, &frames), 2);
}

// The real loop in a real window: a page left alone after its entrance presents few frames.
TEST_F(DesktopRunTest, AStillPagePresentsOnlyTheFramesThatChange) {
    if (const char* why = WhyNoVirtualScreen()) GTEST_SKIP() << why;
    GameRun run = RunOnVirtualScreen("--scene LevelSelection --seconds 4");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    long long presented = 0, frames = 0;
    ReadPresentedFrames(run.output, presented, frames);
    EXPECT_GT(frames, 60) << "paced at the display's rate for four seconds";
    EXPECT_GT(presented, 1) << "the entrance is shown";
    EXPECT_LT(presented, frames / 2) << "the still page after it is not drawn again";
}

// The menu's stage turns under the settings panel, which covers it with its dimmer: the page
// under the panel is kept as one image, so once the panel stands nothing new is presented
// (drawn at the menu's 30 frames a second, five seconds would present about 150).
TEST_F(DesktopRunTest, ThePageUnderAFullScreenPanelIsHeldWhileItsStageTurns) {
    if (const char* why = WhyNoVirtualScreen()) GTEST_SKIP() << why;
    GameRun run = RunOnVirtualScreen("--scene MenuScene --seconds 5 --press SettingsBtn@0.5");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_NE(run.output.find("answered by button SettingsBtn"), std::string::npos) << run.output;
    long long presented = 0, frames = 0;
    ReadPresentedFrames(run.output, presented, frames);
    EXPECT_GT(frames, 200) << "paced at the display's rate for five seconds";
    EXPECT_LT(presented, 75) << "half a second of menu and the panel's entrance, then nothing";
}

TEST_F(DesktopRunTest, ALevelBenchmarkRidesTheLevelAndReportsItsFrameTimes) {
    if (const char* why = WhyNoVirtualScreen()) GTEST_SKIP() << why;
    GameRun run = RunOnVirtualScreen("--bench-level 2 --seconds 0.5 --log-level warning");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("level benchmark: level 2 on vehicle 1, 30 frames at 1280x720: p50 "), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("p95 "), std::string::npos) << run.output;
}

// A data directory named relative to where the game was started: the pictures it downloads into
// it are still found when drawn (the renderer reads relative paths from the assets folder).
TEST_F(DesktopRunTest, ARelativeDataDirectoryKeepsTheDownloadedPicturesDrawn) {
    if (const char* why = WhyNoVirtualScreen()) GTEST_SKIP() << why;
    {
        auto store = engine::PreferencesStore::Open(dir / "data" / "prefs.db");
        ASSERT_TRUE(store.store) << store.message;
        store.store->SetString("useragreement", "true");  // straight to the menu and its featured game
        store.store->SetString("welcomeBonus", "true");
    }
    GameRun run = RunGame("--data-dir data --screenshot shot.png --after 5",
                          "cd " + Quote(dir.string()) + " && " + kTimeLimit + " " RAMPLINE_XVFB_RUN " -s '-screen 0 1280x720x24'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Scene loaded: MenuScene"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::is_empty(dir / "data" / "remoteimages")) << run.output;
    EXPECT_EQ(run.output.find("Texture missing"), std::string::npos) << run.output;
}

}  // namespace
