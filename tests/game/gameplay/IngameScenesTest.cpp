#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>

#include "Harness.h"
#include "engine/AssetsRoot.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/scene3d/MeshRenderer.h"
#include "gameplay/InGameManager.h"
#include "gameplay/LevelData.h"
#include "garage/UpgradeManager.h"
#include "garage/UpgradeManagerold.h"
#include "pages/ModeSelectManager.h"
#include "progress/GameEnumsManager.h"
#include "vehicle/Autopilot.h"
#include "vehicle/VehicleController.h"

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
    // Two seconds into the 3-2-1 start: the clock waits at the full minute and the bike is held.
    EXPECT_FALSE(Manager().isStartLevelTimer);
    EXPECT_NEAR(Manager().totalTime, 60, 0.1);
    EXPECT_EQ(h.TextOf("CountdownText"), "2");
    EXPECT_FALSE(bike->GetComponent<vehicle::VehicleController>()->canControl);
    h.RunFor(3);
    EXPECT_TRUE(Manager().isStartLevelTimer);
    EXPECT_NEAR(Manager().totalTime, 58, 0.1);
    EXPECT_EQ(h.TextOf("LevelTimerText"), "00:58");
    EXPECT_TRUE(h.IsActive("LevelTimerBg"));
    EXPECT_FALSE(h.IsActive("CountdownCard")) << "gone once the ride is under way";
    EXPECT_TRUE(bike->GetComponent<vehicle::VehicleController>()->canControl);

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

struct Mission {
    int theme;       // index into the scene's themes
    int target = 0;  // pins the target score to one of the scene's; 0: drawn as in a real run
};
void PrintTo(const Mission& m, std::ostream* out) { *out << "theme " << m.theme << ", target " << m.target; }

class FreeRoamMission : public ::testing::TestWithParam<Mission> {};

// A whole free-roam run with the reference driver on the theme's loop: the entry brings up the
// mission card, closing it starts the clock, the clock running out brings up the result, and the
// level-complete page pays by the free-roam rules (the score and 100 a run when the target was
// reached, a consolation otherwise).
TEST_P(FreeRoamMission, RunsFromTheEntryToThePaidResult) {
    harness::Harness h;
    game::ModeSelectManager::modetype = ModeType::freeRoam;
    game::UpgradeManagerold::carIndex = 4;
    h.LoadScene("Ingame_FreeRoam");
    ASSERT_TRUE(InGameManager::instance);
    Manager().themes = {Manager().themes[static_cast<std::size_t>(GetParam().theme)]};
    if (GetParam().target) Manager().reachTargetScoreArray = {GetParam().target};
    h.Step(2);
    vehicle::Autopilot* driver = vehicle::HandToAutopilot(*engine::GameObject::FindWithTag("Player"));
    ASSERT_TRUE(driver);

    h.RunFor(4.5);
    ASSERT_TRUE(h.IsActive("MissionPage")) << "the entry's trigger brings up the mission card";
    ASSERT_TRUE(h.Press("Mission_CloseBtn"));
    const float limit = Manager().seconds;
    const int target = Manager().reachTargetScore;
    EXPECT_TRUE(Manager().isTimerStart);
    h.RunFor(limit - 1);
    EXPECT_FALSE(h.IsActive("PreLevelComplete")) << "the clock is still running";
    h.RunFor(2);
    ASSERT_TRUE(h.IsActive("PreLevelComplete")) << "the result comes up as the clock runs out";
    const int score = Manager().score;
    std::printf("%s: %d points of %d in %.0f s, %d laps\n", Manager().themes[0]->name().c_str(), score, target, limit,
                driver->lapsFinished());
    EXPECT_GE(driver->lapsFinished(), 1) << "the loop is driven round, never stuck";
    EXPECT_EQ(driver->falls(), 0);
    EXPECT_GT(score, 0) << "the loop passes scoring props";
    if (GetParam().target) {
        EXPECT_GE(score, target) << "the pinned target is one the loop reaches";
    }
    // The run stands still under the result: the driver keeps pressing the gas, yet neither
    // the bike nor the score moves.
    engine::GameObject* bike = engine::GameObject::FindWithTag("Player");
    const engine::Vec3 heldAt = bike->transform().position();
    h.RunFor(1);
    EXPECT_EQ(Manager().score, score);
    EXPECT_LT(engine::Vec3::Distance(bike->transform().position(), heldAt), 0.01f);
    // The card judges the score it comes up with, and hands that one on.
    const bool won = h.IsActive("CongratsPopup");
    EXPECT_NE(won, h.IsActive("LoosePopup"));
    EXPECT_EQ(won, InGameManager::FinalScore >= target);
    const int handedOn = InGameManager::FinalScore;
    ASSERT_TRUE(h.Press(won ? "CollectBtn" : "OkayBtn"));
    ASSERT_TRUE(h.RunUntilScene("LevelComplete", 1));
    h.RunFor(1.5);
    if (won) {
        EXPECT_EQ(h.TextOf("LevelScoreText"), std::to_string(handedOn + 100 * InGameManager::IngameSessions()));
    } else {
        const std::set<std::string> consolations{"1000", "1500", "2000", "2500"};
        EXPECT_TRUE(consolations.count(h.TextOf("LevelScoreText"))) << h.TextOf("LevelScoreText");
    }
}

std::string MissionName(const ::testing::TestParamInfo<Mission>& info) {
    constexpr const char* kNames[] = {"City1", "City2", "Snow", "Desert"};
    return std::string(kNames[info.param.theme]) + (info.param.target ? "Target" + std::to_string(info.param.target) : "");
}

INSTANTIATE_TEST_SUITE_P(Themes, FreeRoamMission,
                         ::testing::Values(Mission{0, 500}, Mission{0}, Mission{1}, Mission{2}, Mission{3}), MissionName);

struct ReferenceScore {
    int theme;  // index into the scene's themes
    int at90;   // the least the reference driver holds 90 s into a run
    int at120;  // and at the end of a 120 s run
};
void PrintTo(const ReferenceScore& r, std::ostream* out) { *out << "theme " << r.theme; }

class FreeRoamReferenceScore : public ::testing::TestWithParam<ReferenceScore> {};

// The themes' prop trails keep the mission targets in reach: the reference driver on the starter
// bike, riding the theme's loop, makes the middle target in a 90 s run and the upper one in 120 s.
TEST_P(FreeRoamReferenceScore, TheStarterBikeReachesTheTargetsOnTheLoop) {
    harness::Harness h;
    game::ModeSelectManager::modetype = ModeType::freeRoam;
    game::UpgradeManagerold::carIndex = 0;
    h.LoadScene("Ingame_FreeRoam");
    ASSERT_TRUE(InGameManager::instance);
    Manager().themes = {Manager().themes[static_cast<std::size_t>(GetParam().theme)]};
    Manager().secondsArray = {120};
    h.Step(2);
    vehicle::Autopilot* driver = vehicle::HandToAutopilot(*engine::GameObject::FindWithTag("Player"));
    ASSERT_TRUE(driver);
    h.RunFor(4.5);
    ASSERT_TRUE(h.Press("Mission_CloseBtn"));
    ASSERT_EQ(Manager().seconds, 120);
    h.RunFor(90);
    const int at90 = Manager().score;
    h.RunFor(29.5);
    const int at120 = Manager().score;
    std::printf("%s: %d points in 90 s, %d in 120 s, %d laps\n", Manager().themes[0]->name().c_str(), at90, at120,
                driver->lapsFinished());
    EXPECT_GE(at90, GetParam().at90);
    EXPECT_GE(at120, GetParam().at120);
    EXPECT_EQ(driver->falls(), 0);
}

std::string ReferenceScoreName(const ::testing::TestParamInfo<ReferenceScore>& info) {
    return MissionName({Mission{info.param.theme}, info.index});
}

INSTANTIATE_TEST_SUITE_P(Themes, FreeRoamReferenceScore,
                         ::testing::Values(ReferenceScore{0, 800, 1200}, ReferenceScore{1, 800, 1200},
                                           ReferenceScore{2, 800, 1200}, ReferenceScore{3, 800, 1200}),
                         ReferenceScoreName);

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
    for (const char* folder : {"levels", "themes", "vehicles"}) {
        std::filesystem::create_directories(assets / folder);
        std::filesystem::copy(engine::AssetPath(folder), assets / folder);
    }
    std::filesystem::copy_file(engine::AssetPath("economy.xml"), assets / "economy.xml");
    std::ofstream(assets / GetParam().file) << "<level title=\"Broken\" time=\"60\"><track start=\"0 0 0\"><road length=\"x\"/>";
    engine::SetAssetsRoot(assets);
    game::ModeSelectManager::modetype = GetParam().mode;

    engine::LogCapture log;
    h.LoadScene(GetParam().scene);
    ASSERT_TRUE(h.RunUntilScene("MenuScene", 1));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::filesystem::path(GetParam().file).filename().string()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, std::string(GetParam().scene) + ": ")) << "under the scene's name";
    EXPECT_FALSE(engine::Prefs::HasKey("ingamesessions"));
    EXPECT_FALSE(engine::Prefs::HasKey("Sound"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, ABadLayoutFile,
                         ::testing::Values(BadFile{"Ingame_Levels", ModeType::Levels, "levels/level05.xml"},
                                           BadFile{"Ingame_FreeRoam", ModeType::freeRoam, "themes/snow.xml"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace

namespace {

// A chosen theme (rampline --theme) is the one played, so a free-roam run can be repeated.
TEST(IngameFreeRoam, AChosenThemeIsTheOnePlayed) {
    for (int theme = 0; theme < 4; ++theme) {
        SCOPED_TRACE(theme);
        harness::Harness h;
        game::ModeSelectManager::modetype = ModeType::freeRoam;
        InGameManager::chosenTheme = theme;
        h.LoadScene("Ingame_FreeRoam");
        h.Step(2);
        ASSERT_TRUE(InGameManager::instance);
        EXPECT_EQ(Manager().myTheme.get(), Manager().themes[static_cast<std::size_t>(theme)].get());
    }
}

}  // namespace
