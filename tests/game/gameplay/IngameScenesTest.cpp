#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Harness.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/scene3d/MeshRenderer.h"
#include "gameplay/InGameManager.h"
#include "gameplay/LevelData.h"
#include "garage/UpgradeManager.h"
#include "garage/UpgradeManagerold.h"
#include "layout/LayoutFiles.h"
#include "pages/ModeSelectManager.h"
#include "progress/GameEnumsManager.h"
#include "vehicle/Autopilot.h"

namespace {

using game::InGameManager;
using game::ModeType;

InGameManager& Manager() { return *InGameManager::instance; }

TEST(IngameLevels, LevelOneWithTheStarterBikeRunsItsTimer) {
    harness::Harness h;
    game::ModeSelectManager::modetype = ModeType::Levels;
    game::GameEnumsManager::currentLevelNumber = 1;
    game::UpgradeManager::carIndex = 0;
    h.LoadScene("Ingame_Levels");
    h.RunFor(2);

    engine::GameObject* bike = h.Find("Vehicle0");
    ASSERT_NE(bike, nullptr);
    EXPECT_EQ(engine::GameObject::FindWithTag("Player"), bike) << "the only vehicle in play";
    EXPECT_TRUE(h.IsActive("level01"));
    EXPECT_FALSE(h.IsActive("level02"));
    EXPECT_TRUE(h.IsActive("base"));
    EXPECT_NEAR(bike->transform().position().y, 0.8, 0.7) << "resting on the road at the start";

    ASSERT_TRUE(InGameManager::instance);
    EXPECT_TRUE(Manager().isStartLevelTimer);
    EXPECT_NEAR(Manager().totalTime, 58, 0.1);
    EXPECT_EQ(h.TextOf("LevelTimerText"), "00:58");
    EXPECT_TRUE(h.IsActive("LevelTimerBg"));

    game::LevelData& level = *Manager().myLevelData;
    ASSERT_GE(level.checkpoints.size(), 3u);
    EXPECT_TRUE(level.checkpoints[0]->activeSelf()) << "the first gate is out";
    EXPECT_FALSE(level.checkpoints[1]->activeSelf());
    bool lit = false;
    for (auto* renderer : level.checkpoints[0]->GetComponentsInChildren<engine::MeshRenderer>()) {
        if (renderer->gameObject().name() == "Light") lit = renderer->color == level.nextLightColor;
    }
    EXPECT_TRUE(lit) << "the next gate's light shows it is the next one";
}

struct Ride {
    int level;
    int bike;
};
void PrintTo(const Ride& r, std::ostream* out) { *out << "level " << r.level << " on bike " << r.bike; }

class ReferenceRide : public ::testing::TestWithParam<Ride> {};

// Every level can be won through the real scene: its triggers, gates, fail zones and clock.
TEST_P(ReferenceRide, ReachesTheFinishThroughEveryGateWithoutAFail) {
    harness::Harness h;
    game::ModeSelectManager::modetype = ModeType::Levels;
    game::GameEnumsManager::currentLevelNumber = GetParam().level;
    game::UpgradeManager::carIndex = GetParam().bike;
    h.LoadScene("Ingame_Levels");
    h.Step(2);
    vehicle::HandToAutopilot(*engine::GameObject::FindWithTag("Player"));
    game::LevelData& level = *Manager().myLevelData;
    const int gates = static_cast<int>(level.checkpoints.size());
    bool confetti = false;
    int passed = 0;
    for (double t = 0; t < 200 && h.ActiveSceneName() == "Ingame_Levels"; t += 0.5) {
        passed = level.checkpointCount;
        if (level.confettiParticles.front()->activeSelf()) confetti = true;
        ASSERT_FALSE(h.IsActive("PreLevelFail")) << "at " << t << " s";
        h.RunFor(0.5);
    }
    EXPECT_EQ(h.ActiveSceneName(), "LevelComplete");
    EXPECT_EQ(passed, gates) << "every gate, in order";
    EXPECT_TRUE(confetti) << "the finish celebrates before the result page";
}

// Each level on its own bike; the first ten on the starter bike too.
std::vector<Ride> Rides() {
    std::vector<Ride> rides;
    for (int level = 1; level <= 15; ++level) rides.push_back({level, level - 1});
    for (int level = 2; level <= 10; ++level) rides.push_back({level, 0});
    return rides;
}

INSTANTIATE_TEST_SUITE_P(Levels, ReferenceRide, ::testing::ValuesIn(Rides()), [](const auto& info) {
    return "Level" + std::to_string(info.param.level) + "Bike" + std::to_string(info.param.bike);
});

TEST(IngameFreeRoam, AThemesEntryBringsUpTheMissionCardThenTheTimerRuns) {
    harness::Harness h;
    game::ModeSelectManager::modetype = ModeType::freeRoam;
    game::UpgradeManagerold::carIndex = 0;
    h.LoadScene("Ingame_FreeRoam");
    h.RunFor(1);
    ASSERT_TRUE(InGameManager::instance);
    EXPECT_TRUE(Manager().myTheme);
    EXPECT_EQ(InGameManager::IngameSessions(), 1);
    EXPECT_FALSE(h.IsActive("MissionPage"));
    h.RunFor(3.5);
    ASSERT_TRUE(h.IsActive("MissionPage")) << "3 s after the vehicle met the theme's entry";
    EXPECT_EQ(h.TextOf("MissionSecondsTxt"), std::to_string(static_cast<int>(Manager().seconds)));
    EXPECT_EQ(h.TextOf("MissionRewardsTxt"), std::to_string(Manager().reachTargetScore));
    ASSERT_TRUE(h.Press("Mission_CloseBtn"));
    h.RunFor(1);
    EXPECT_FALSE(h.IsActive("MissionPage"));
    EXPECT_TRUE(Manager().isTimerStart);
    EXPECT_TRUE(h.IsActive("TimerBg"));
}

struct BadFile {
    const char* scene;
    ModeType mode;
    const char* file;  // under the assets folder
};

void PrintTo(const BadFile& bad, std::ostream* out) { *out << bad.file; }

class ABadLayoutFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(ABadLayoutFile, IsNamedOnceAndTheRunGoesBackToTheMenuChangingNothing) {
    harness::Harness h;
    const std::filesystem::path assets = h.dataDir() / "assets";
    for (const char* folder : {"levels", "themes"}) {
        std::filesystem::create_directories(assets / folder);
        std::filesystem::copy(game::layout::LayoutFiles::assetsDirectory() / folder, assets / folder);
    }
    std::ofstream(assets / GetParam().file) << "<level time=\"60\"><track start=\"0 0 0\"><road length=\"x\"/>";
    game::layout::LayoutFiles::SetAssetsDirectory(assets);
    game::ModeSelectManager::modetype = GetParam().mode;

    engine::LogCapture log;
    h.LoadScene(GetParam().scene);
    ASSERT_TRUE(h.RunUntilScene("MenuScene", 1));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::filesystem::path(GetParam().file).filename().string()));
    EXPECT_FALSE(engine::Prefs::HasKey("ingamesessions"));
    EXPECT_FALSE(engine::Prefs::HasKey("Sound"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ABadLayoutFile,
                         ::testing::Values(BadFile{"Ingame_Levels", ModeType::Levels, "levels/level05.xml"},
                                           BadFile{"Ingame_FreeRoam", ModeType::freeRoam, "themes/snow.xml"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
