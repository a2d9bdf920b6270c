/*
 * Runs the in-game manager in a small built scene and checks what a ride shows and how it ends:
 * its clocks, the second-chance offer, respawns, the pause and the change to the fail scene. Tests
 * choose the vehicle before Build, which takes the mode and level; the manager then starts on the
 * first step, so scene parts a test swaps must be in place before it. After that, events are
 * raised by calling the manager or the fail zone directly, and time passes through Step and
 * RunFor. Several checks depend on no step lying between two calls, since each step also moves the
 * clocks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "GameplayFixture.h"
#include "adsdk/AdScreen.h"
#include "remoteconfig/Gameconfigs.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Time.h"
#include "gameplay/BaseTrigger.h"
#include "gameplay/SpawnpointContainer.h"
#include "physics/PhysicsWorld.h"
#include "garage/UpgradeManager.h"

namespace {

using game::InGameManager;
using game::ModeType;
using gameplaytest::GameplayFixture;

TEST(TimerText, BothClocksReadMinutesAndSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    // The time is rounded to a whole second before it is split, so 59.6 becomes 60 and reads
    // 01:00. Halves go to the even second: 9.5 gives 10 but 62.5 gives 62. Anything below zero
    // reads 00:00.
    const Case cases[] = {
        {119, "01:59"},   {120, "02:00"},    {59.6f, "01:00"}, {65, "01:05"},   {605, "10:05"},
        {9.4f, "00:09"},  {9.5f, "00:10"},   {0, "00:00"},     {-0.2f, "00:00"}, {62.5f, "01:02"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InGameManager::LevelTimerText(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(InGameManager::FreeRoamTimerText(c.seconds), c.text) << c.seconds;
    }
}

TEST_F(GameplayFixture, ALevelRunActivatesTheCarAndTheLevelAndRunsItsTimer) {
    game::UpgradeManager::carIndex = 0;
    Build(ModeType::Levels, 2);
    h.Step();
    EXPECT_TRUE(car->activeSelf());
    // Levels count from 1 and the array from 0, so level 2 is entry 1.
    EXPECT_TRUE(manager->gameLevels[1]->activeSelf());
    EXPECT_FALSE(manager->gameLevels[0]->activeSelf());
    for (const char* shown : {"LevelsBase", "DrivingCamera", "DrivingCanvas", "LevelTimerBg"}) EXPECT_TRUE(h.IsActive(shown)) << shown;
    EXPECT_TRUE(manager->isStartLevelTimer);
    h.RunFor(5);
    EXPECT_NEAR(manager->totalTime, 55, 0.05);
    EXPECT_EQ(h.TextOf("LevelTimerText"), "00:55");
}

TEST_F(GameplayFixture, AnIndexBeyondTheScenesArraysFallsBackWithOneError) {
    game::UpgradeManager::carIndex = 7;
    Build(ModeType::Levels, 9);
    // The capture begins after Build, so it counts what the manager logs as it starts: one error
    // for vehicle 7 and one for level 9.
    engine::LogCapture log;
    h.Step();
    EXPECT_TRUE(car->activeSelf()) << "vehicle 0";
    EXPECT_TRUE(manager->gameLevels[0]->activeSelf()) << "level 1";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

// A ghost race is a ride of the chosen level by its rules, against the shared ghosts.
TEST_F(GameplayFixture, AGhostRaceStartsTheChosenLevelLikeTheLevelsMode) {
    Build(ModeType::multiplayer, 2);
    h.RunFor(1);
    EXPECT_TRUE(car->activeSelf());
    EXPECT_TRUE(h.IsActive("Level2"));
    // The ride uses the level clock; isTimerStart belongs to the free-roam clock and must stay
    // off.
    EXPECT_TRUE(manager->isStartLevelTimer);
    EXPECT_FALSE(manager->isTimerStart);
}

TEST_F(GameplayFixture, TimeOutOnLevelsOneAndTwoFailsAtOnce) {
    Build(ModeType::Levels, 2);
    h.Step();
    RunOutOfTime();
    // Checked before the next step, which replaces the scene and its panels.
    EXPECT_FALSE(h.IsActive("PreLevelFail"));
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), "LevelFail");
}

TEST_F(GameplayFixture, AnAcceptedTimeOutRestartsTheTimerAtThirtyWhereTheCarIs) {
    Build(ModeType::Levels, 3);
    h.Step();
    RunOutOfTime();
    ASSERT_TRUE(h.IsActive("PreLevelFail"));
    EXPECT_FALSE(manager->isStartLevelTimer);
    const engine::Vec3 before = carPosition();
    manager->PreLevelFailSuccessEvent();
    // After a time-out the clock is set to 30; after a fall, 30 is added to what is left.
    EXPECT_EQ(manager->totalTime, 30.0f);
    EXPECT_FALSE(h.IsActive("PreLevelFail"));
    EXPECT_TRUE(manager->isStartLevelTimer);
    EXPECT_EQ(carPosition(), before);

    // The next failure, a fall, is answered by repositioning.
    levelData().SetNextCheckpoint();
    game::BaseTrigger::EnterFailZone(*manager);
    manager->PreLevelFailSuccessEvent();
    EXPECT_EQ(carPosition(), levelData().checkpoints[0]->transform().position());
    // The clock stood at 30 from the first accept and no frame has run since, so the fall's 30
    // more make 60.
    EXPECT_NEAR(manager->totalTime, 60, 1e-3);
}

// How many checkpoints were passed before the fall, and where the car must then stand; with none
// passed that is the start.
struct FallCase {
    int checkpointsPassed;
    engine::Vec3 respawn;
};
// GoogleTest finds this by argument lookup and prints the case in words when it fails, instead of
// its raw bytes.
void PrintTo(const FallCase& c, std::ostream* out) { *out << c.checkpointsPassed << " checkpoints passed"; }

struct AcceptedFall : GameplayFixture, ::testing::WithParamInterface<FallCase> {};

TEST_P(AcceptedFall, GoesBackToTheLastCheckpointOrTheStartWithThirtySecondsMore) {
    Build(ModeType::Levels, 5);
    h.Step();
    for (int i = 0; i < GetParam().checkpointsPassed; ++i) levelData().SetNextCheckpoint();
    h.RunFor(10);
    game::BaseTrigger::EnterFailZone(*manager);
    EXPECT_TRUE(h.IsActive("PreLevelFail")) << "opened at once";
    // Read once the offer is open, with no step before the accept, so the difference is the added
    // 30 alone.
    const float left = manager->totalTime;
    manager->PreLevelFailSuccessEvent();
    EXPECT_EQ(carPosition(), GetParam().respawn);
    EXPECT_NEAR(manager->totalTime, left + 30, 1e-3);
    auto* body = car->GetComponent<physics::Rigidbody>();
    // The body is held still after the respawn, so the fall's motion can't carry on; the run of
    // 1.05 s allows a little over the one second of hold.
    EXPECT_TRUE(body->isKinematic());
    h.RunFor(1.05);
    EXPECT_FALSE(body->isKinematic()) << "released after 1 s";
}

INSTANTIATE_TEST_SUITE_P(Respawn, AcceptedFall,
                         ::testing::Values(FallCase{0, {0, 1, 0}}, FallCase{2, {0, 1, 200}}, FallCase{3, {0, 1, 300}}),
                         [](const auto& info) { return "AfterCheckpoints" + std::to_string(info.param.checkpointsPassed); });

struct FallOutCase {
    ModeType mode;
    int level;
    const char* expected;  // "offer", "LevelFail" 2 s later, or "spawn point"
};
void PrintTo(const FallOutCase& c, std::ostream* out) { *out << c.expected; }

struct FallingOutOfTheWorld : GameplayFixture, ::testing::WithParamInterface<FallOutCase> {};

TEST_P(FallingOutOfTheWorld, CountsAsAFailZoneInTheLevelModesAndPutsTheCarBackInFreeRoam) {
    Build(GetParam().mode, GetParam().level);
    engine::GameObject& theme = Make("Theme");
    auto& container = theme.AddComponent<game::SpawnpointContainer>();
    container.spawnPoints = {&Make("Spawn", &theme, {30, 1, 30})};
    theme.SetActive(false);
    // With a single theme holding a single spawn point, free roam has no choice but (30, 1, 30).
    // It must be set before the manager's first step.
    manager->themes = {&theme};
    car->GetComponent<physics::Rigidbody>()->SetUseGravity(true);
    // A kill height this close lets the fall fit in the 1.5 s below: at a gravity of 9.81,
    // dropping 6 units from height 1 takes about 1.1 s, after the quarter second of hold.
    physics::PhysicsWorld::Get().SetKillHeight(-5);
    h.RunFor(1.5);  // released after a quarter second, with nothing below
    const std::string expected = GetParam().expected;
    if (expected == "offer") {
        EXPECT_TRUE(h.IsActive("PreLevelFail"));
        // The car stays below the kill height for further frames, and those must not count as new
        // failures.
        EXPECT_EQ(manager->preLfCount, 1) << "one fall, one failure";
    } else if (expected == "LevelFail") {
        EXPECT_TRUE(h.RunUntilScene("LevelFail", 2.5));
    } else {
        EXPECT_NEAR(carPosition().x, 30, 1e-3);
        EXPECT_GT(carPosition().y, -5);
    }
}

// The cases are named by index, because a test name can't hold the space in "spawn point".
INSTANTIATE_TEST_SUITE_P(KillHeight, FallingOutOfTheWorld,
                         ::testing::Values(FallOutCase{ModeType::Levels, 3, "offer"},
                                           FallOutCase{ModeType::Levels, 1, "LevelFail"},
                                           FallOutCase{ModeType::freeRoam, 1, "spawn point"}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(GameplayFixture, TheThirdFailureOfARunFailsAtOnce) {
    Build(ModeType::Levels, 4);
    h.Step();
    // Accepting an offer does not clear the count of failures: two are offered a second chance,
    // and the third goes straight to the fail scene.
    for (int failure = 1; failure <= 2; ++failure) {
        game::BaseTrigger::EnterFailZone(*manager);
        ASSERT_TRUE(h.IsActive("PreLevelFail")) << failure;
        manager->PreLevelFailSuccessEvent();
    }
    game::BaseTrigger::EnterFailZone(*manager);
    EXPECT_FALSE(h.IsActive("PreLevelFail"));
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), "LevelFail");
}

TEST_F(GameplayFixture, TheOfferDrainsItsBarAndCountsDownThenFails) {
    Build(ModeType::Levels, 3);
    h.Step();
    manager->EnablePrelevelFail();
    h.RunFor(1);
    // The bar loses 0.13 a second, so it is empty after about 7.7 s, while the countdown from 5
    // reaches 0 at 5 s. At 6 s some 0.22 is still left, and the fail scene follows within the last
    // 2 s.
    EXPECT_NEAR(bar->fillAmount, 0.87f, 0.01f);
    EXPECT_EQ(h.TextOf("PreLfCountdown"), "4");
    h.RunFor(5);
    EXPECT_EQ(h.TextOf("PreLfCountdown"), "0") << "the countdown stops at 0 while the bar still drains";
    EXPECT_GT(bar->fillAmount, 0);
    ASSERT_TRUE(h.RunUntilScene("LevelFail", 2));
}

TEST_F(GameplayFixture, EveryResetInTheLevelsModeAddsThirtySeconds) {
    Build(ModeType::Levels, 1);
    h.Step();
    // The clock starts at 60 and no frame runs between the clicks, so the three resets read 90,
    // 120 and 150; the tolerance covers the first step.
    for (float expected : {90.0f, 120.0f, 150.0f}) {
        manager->ResetCarBtnClicked();
        EXPECT_NEAR(manager->totalTime, expected, 0.05f);
    }
}

TEST_F(GameplayFixture, TheRiderButtonHidesThenShowsTheTick) {
    Build(ModeType::Levels, 1);
    h.Step();
    manager->OnButtonClickEvent("CharacterBtn");
    EXPECT_FALSE(h.IsActive("LevelsTick"));
    manager->OnButtonClickEvent("CharacterBtn");
    EXPECT_TRUE(h.IsActive("LevelsTick"));
    EXPECT_TRUE(h.IsActive("FreeRoamTick")) << "only the current mode's tick";
}

TEST_F(GameplayFixture, PauseStopsTimeHalfASecondLaterUnlessClosedBefore) {
    Build(ModeType::Levels, 1);
    h.Step();
    manager->OnButtonClickEvent("PauseBtn");
    EXPECT_TRUE(h.IsActive("PausePage"));
    h.RunFor(0.3);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    h.RunFor(0.25);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    manager->OnButtonClickEvent("Pause_CloseBtn");
    EXPECT_EQ(engine::Time::timeScale(), 1);

    manager->OnButtonClickEvent("PauseBtn");
    h.RunFor(0.2);
    manager->OnButtonClickEvent("Pause_CloseBtn");
    // The closed pause was opened 0.2 s before, so its stop would fall due 0.3 s into this second.
    h.RunFor(1);
    EXPECT_EQ(engine::Time::timeScale(), 1) << "the stop still pending from a closed pause does not freeze the game";
}

TEST_F(GameplayFixture, FreeRoamStartsWithoutATimerUntilTheMissionCardCloses) {
    game::InGameManager::SetIngameSessions(4);
    Build(ModeType::freeRoam);
    // Free roam must start with no levels in the scene at all.
    manager->gameLevels.clear();
    h.Step();
    EXPECT_EQ(InGameManager::IngameSessions(), 5);
    EXPECT_TRUE(car->activeSelf());
    // The time and the target are picked from fixed sets, so the test accepts each member and
    // later compares the text with the value chosen.
    EXPECT_TRUE(manager->seconds == 60 || manager->seconds == 90 || manager->seconds == 120);
    EXPECT_TRUE(manager->reachTargetScore == 500 || manager->reachTargetScore == 800);
    h.RunFor(1);
    EXPECT_FALSE(manager->isTimerStart);

    manager->OnButtonClickEvent("Mission_CloseBtn");
    EXPECT_TRUE(h.IsActive("TimerBg"));
    EXPECT_TRUE(h.IsActive("ScoreBg"));
    EXPECT_EQ(h.TextOf("TargetText"), std::to_string(manager->reachTargetScore));
    // Replaces the picked time to keep the run short. After 0.1 s the clock holds 9.4, which
    // rounds to 00:09, and another 9.5 s takes it past zero.
    manager->seconds = 9.5f;
    h.RunFor(0.1);
    EXPECT_EQ(h.TextOf("TimerText"), "00:09");
    h.RunFor(9.5);
    EXPECT_FALSE(manager->isTimerStart);
    EXPECT_TRUE(h.IsActive("PreLC"));
}

}  // namespace

namespace {

// One thing that can lie over the run: show(true) puts it up and show(false) takes it away.
struct Cover {
    const char* name;
    std::function<void(bool shown)> show;
};

// What covers the run stops its clocks until it goes: the level clock, the free-roam clock and
// the second-chance bar.
TEST_F(GameplayFixture, PanelsAndAdsOverTheRunStopItsClocksUntilTheyClose) {
    engine::GameObject& config = Make("Gameconfigs");
    auto& gameconfigs = config.AddComponent<game::Gameconfigs>();
    engine::GameObject& featured = Make("MenuAdPopup", &config);
    // Hidden before the run starts, since a visible popup would stop the clocks from the first
    // frame.
    featured.SetActive(false);
    gameconfigs.menuAdPopup = &featured;
    Build(ModeType::Levels, 3);
    h.Step();
    const Cover covers[] = {
        {"the featured-game panel", [&](bool shown) { featured.SetActive(shown); }},
        {"the pause panel", [&](bool shown) { manager->pausePage->SetActive(shown); }},
        {"a full-screen ad",
         [&](bool shown) {
             if (shown) {
                 adsdk::AdPresentation ad;
                 // Without a closing delay the button can be pressed as soon as one step has
                 // passed. The ASSERTs work here because the lambda returns nothing; a failure
                 // leaves the lambda, not the test.
                 ad.closeDelaySeconds = 0;
                 ASSERT_TRUE(adsdk::AdScreen::Get().Present(ad));
             } else {
                 h.Step();
                 ASSERT_TRUE(h.Press(adsdk::AdScreen::kCloseButtonName));
             }
         }},
    };
    // The level comes first, as the offer stops the level clock. It is opened once for all three
    // covers: the three uncovered seconds take 0.39 of the bar, so it lasts, whereas draining
    // through all nine seconds would empty it.
    for (bool secondChance : {false, true}) {
        if (secondChance) manager->EnablePrelevelFail();
        for (const Cover& cover : covers) {
            SCOPED_TRACE(std::string(cover.name) + (secondChance ? " over the second chance" : " over the level"));
            cover.show(true);
            const float clock = manager->totalTime, fill = bar->fillAmount;
            h.RunFor(2);
            // Compared exactly, because a covered clock must not move at all.
            EXPECT_EQ(manager->totalTime, clock);
            EXPECT_EQ(bar->fillAmount, fill);
            cover.show(false);
            // One uncovered second must cost one second, which shows both that the clock runs
            // again and that the covered time is not charged afterwards.
            h.RunFor(1);
            if (secondChance) {
                EXPECT_NEAR(bar->fillAmount, fill - 0.13f, 0.02f);
            } else {
                EXPECT_NEAR(manager->totalTime, clock - 1, 0.05f);
            }
        }
    }
}

}  // namespace
