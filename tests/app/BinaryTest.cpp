// Runs the real rampline binary, as a player or a script would.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

#include "Harness.h"
#include "engine/prefs/PreferencesStore.h"

namespace {

struct GameRun {
    int exitCode;
    std::string output;  // stdout and stderr together
};

std::string Quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

GameRun RunGame(const std::string& args) {
    std::string command = Quote(RAMPLINE_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    GameRun run{-1, {}};
    if (!pipe) return run;
    std::array<char, 4096> buffer{};
    while (std::size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

struct BinaryTest : ::testing::Test {
    std::filesystem::path dir = harness::MakeTempDir("rampline-binary");
    ~BinaryTest() override { std::filesystem::remove_all(dir); }
    std::string DataDir() const { return "--data-dir " + Quote(dir.string()); }
    std::filesystem::path PrefsFile() const { return dir / "prefs.db"; }
};

TEST_F(BinaryTest, BadFlagsAndValuesPrintOneLineAndTheUsage) {
    for (const char* args : {"--bogus", "--seconds", "--seconds abc", "--seconds -3", "--log-level loud",
                             "--scene NoSuchScene --headless", "--size 12x"}) {
        GameRun run = RunGame(std::string(args) + " " + DataDir());
        EXPECT_EQ(run.exitCode, 2) << args;
        EXPECT_EQ(run.output.rfind("rampline: ", 0), 0u) << args << ":\n" << run.output;
        EXPECT_NE(run.output.find("Usage: rampline"), std::string::npos) << args;
    }
    GameRun help = RunGame("--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.output.find("--headless"), std::string::npos);
}

TEST_F(BinaryTest, AHeadlessRunWalksFromTheSplashToTheMenuAndLogsEachScene) {
    GameRun run = RunGame("--headless --seconds 5 " + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto splash = run.output.find("Scene loaded: Splash");
    auto loading = run.output.find("Scene loaded: Loading");
    auto menu = run.output.find("Scene loaded: MenuScene");
    ASSERT_NE(menu, std::string::npos) << run.output;
    EXPECT_LT(splash, loading);
    EXPECT_LT(loading, menu);
}

TEST_F(BinaryTest, PreferencesSurviveASecondRunOnTheSameDataDirectory) {
    {
        auto opened = engine::PreferencesStore::Open(PrefsFile());
        ASSERT_TRUE(opened.store);
        opened.store->SetInt("coins", 4321);
        opened.store->SetString("vehicle", "110000000000000");
    }
    for (int launch = 0; launch < 2; ++launch) {
        GameRun run = RunGame("--headless --seconds 1 " + DataDir());
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    auto reopened = engine::PreferencesStore::Open(PrefsFile());
    ASSERT_TRUE(reopened.store);
    EXPECT_EQ(reopened.store->GetInt("coins"), 4321);
    EXPECT_EQ(reopened.store->GetString("vehicle"), "110000000000000");
}

TEST_F(BinaryTest, ACorruptPreferencesFileIsMovedAsideAndTheGameStarts) {
    {
        std::ofstream(PrefsFile()) << "these are not the preferences you are looking for";
    }
    GameRun run = RunGame("--headless --seconds 1 " + DataDir());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("[warning]"), std::string::npos) << run.output;
    int movedAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().filename().string().rfind("prefs.db.corrupt-", 0) == 0) ++movedAside;
    }
    EXPECT_EQ(movedAside, 1) << "the damaged file is kept beside the new store";
}

TEST_F(BinaryTest, AStoreHeldByAnotherCopyStopsWithAClearMessage) {
    auto held = engine::PreferencesStore::Open(PrefsFile());
    ASSERT_TRUE(held.store);
    held.store->SetInt("coins", 10);
    GameRun run = RunGame("--headless --seconds 1 " + DataDir());
    EXPECT_NE(run.exitCode, 0);
    const std::size_t first = run.output.find("in use by another running copy");
    EXPECT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("in use by another running copy", first + 1), std::string::npos)
        << "said once, not twice:\n" << run.output;
    EXPECT_EQ(held.store->GetInt("coins"), 10);
}

TEST_F(BinaryTest, AStoreThatCannotBeOpenedStopsWithTheReasonSaidOnce) {
    // A file where the data directory should be: the store cannot be made inside it.
    const std::filesystem::path blocker = dir / "not-a-directory";
    std::ofstream(blocker) << "a file";
    GameRun run = RunGame("--headless --seconds 1 --data-dir " + Quote(blocker.string()));
    EXPECT_NE(run.exitCode, 0);
    const std::size_t first = run.output.find("could not be opened");
    EXPECT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("could not be opened", first + 1), std::string::npos)
        << "said once, not twice:\n" << run.output;
}

}  // namespace

namespace {

std::string LineStartingWith(const std::string& output, const std::string& prefix) {
    const std::size_t at = output.find(prefix);
    if (at == std::string::npos) return {};
    return output.substr(at, output.find('\n', at) - at);
}

TEST_F(BinaryTest, TheAutopilotLapsTheProvingGroundTheSameWayEveryRun) {
    const std::string args = "--headless --scene ProvingGround --autopilot " + DataDir();
    GameRun first = RunGame(args);
    GameRun second = RunGame(args);
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(LineStartingWith(first.output, "[info] lap finished in ").size(), 0u) << first.output;
    EXPECT_EQ(first.output.find("fell"), std::string::npos) << first.output;
    EXPECT_EQ(first.output.find("[error]"), std::string::npos) << first.output;
    const std::string digest = LineStartingWith(first.output, "[info] run digest: ");
    EXPECT_EQ(digest.size(), std::string("[info] run digest: ").size() + 16) << first.output;
    EXPECT_EQ(digest, LineStartingWith(second.output, "[info] run digest: "));
    EXPECT_EQ(LineStartingWith(first.output, "[info] lap finished in "),
              LineStartingWith(second.output, "[info] lap finished in "));
}

}  // namespace
