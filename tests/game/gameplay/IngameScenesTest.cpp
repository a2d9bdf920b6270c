#include <gtest/gtest.h>

#include <cstdio>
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

struct RideResult {
    bool completed = false;
    bool offered = false;  // the second-chance offer came up: a fail or the clock ran out
    int gates = 0;
    int passed = 0;
    bool confetti = false;
    float levelTime = 0;
    float spare = 0;  // level time on the clock when the finish was crossed
};

// The reference driver rides a level through the real scene: its triggers, gates, fail zones
// and clock.
RideResult RideLevel(const Ride& ride) {
    harness::Harness h;
    game::ModeSelectManager::modetype = ModeType::Levels;
    game::GameEnumsManager::currentLevelNumber = ride.level;
    game::UpgradeManager::carIndex = ride.bike;
    h.LoadScene("Ingame_Levels");
    h.Step(2);
    vehicle::HandToAutopilot(*engine::GameObject::FindWithTag("Player"));
    game::LevelData& level = *Manager().myLevelData;
    RideResult result;
    result.gates = static_cast<int>(level.checkpoints.size());
    result.levelTime = level.levelTime;
    for (double t = 0; t < 200 && h.ActiveSceneName() == "Ingame_Levels"; t += 0.5) {
        result.passed = level.checkpointCount;
        // The finish stops the clock, so the last reading before the result page is the time
        // left as the line was crossed.
        result.spare = Manager().totalTime;
        if (level.confettiParticles.front()->activeSelf()) result.confetti = true;
        if (h.IsActive("PreLevelFail")) {
            result.offered = true;
            return result;
        }
        h.RunFor(0.5);
    }
    result.completed = h.ActiveSceneName() == "LevelComplete";
    return result;
}

class ReferenceRide : public ::testing::TestWithParam<Ride> {};

TEST_P(ReferenceRide, ReachesTheFinishThroughEveryGateWithTimeToSpare) {
    const RideResult ride = RideLevel(GetParam());
    ASSERT_FALSE(ride.offered) << "no fail and no time-out";
    EXPECT_TRUE(ride.completed);
    EXPECT_EQ(ride.passed, ride.gates) << "every gate, in order";
    EXPECT_TRUE(ride.confetti) << "the finish celebrates before the result page";
    std::printf("level %d bike %d: %.1f of %.0f s to spare\n", GetParam().level, GetParam().bike, ride.spare,
                ride.levelTime);
    EXPECT_GE(ride.spare, 0.15f * ride.levelTime) << "15% of the level time to spare";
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

class OwnBike : public ::testing::TestWithParam<int> {};

// A level's own bike is never the slower choice. On the first ten levels the driving line keeps
// within the starter bike, so both mostly ride the same speeds; the tolerance is the clock's
// half-second a landing can cost either bike.
TEST_P(OwnBike, KeepsAtLeastTheStarterBikesTimeToSpare) {
    const int level = GetParam();
    const RideResult own = RideLevel({level, level - 1});
    const RideResult starter = RideLevel({level, 0});
    ASSERT_TRUE(own.completed && starter.completed);
    std::printf("level %d: own bike %.1f s, starter bike %.1f s to spare\n", level, own.spare, starter.spare);
    EXPECT_GE(own.spare, starter.spare - 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Levels, OwnBike, ::testing::Range(2, 11),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// A special event draws one of the last five levels; the result page pays for the level drawn,
// not for one chosen in the levels mode before.
TEST(IngameSpecialEvent, PaysTheCoinsOfTheDrawnLevel) {
    constexpr int kCoins[] = {250, 300, 350, 400, 500, 600, 700, 800, 900, 1000, 1200, 1400, 1600, 1800, 2000};
    harness::Harness h;
    game::ModeSelectManager::modetype = ModeType::specialEvent;
    game::GameEnumsManager::currentLevelNumber = 3;
    game::UpgradeManagerold::carIndex = 14;
    h.LoadScene("Ingame_Levels");
    h.Step(2);
    const int drawn = game::GameEnumsManager::currentLevelNumber;
    ASSERT_GE(drawn, 11);
    ASSERT_LE(drawn, 15);
    EXPECT_EQ(Manager().currentLevelObj, Manager().gameLevels[static_cast<std::size_t>(drawn - 1)]);
    vehicle::HandToAutopilot(*engine::GameObject::FindWithTag("Player"));
    ASSERT_TRUE(h.RunUntilScene("LevelComplete", 200));
    h.RunFor(1.5);
    EXPECT_EQ(h.TextOf("LevelScoreText"), std::to_string(kCoins[drawn - 1]));
}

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
