/*
 * Drives the trigger volumes and scoring props of a level or a free-roam theme by calling their
 * enter handlers directly with a collider, so no test has to ride a bike into anything. Each test
 * builds a scene for one mode, changes its layout where needed, and steps the harness once before
 * firing a trigger. The effects are then read from the manager, the level data, the active scene
 * and the UI objects. Delayed effects are bracketed by two runs of the clock, one ending just
 * before the delay is up and one just after.
 */
#include <gtest/gtest.h>

#include "GameplayFixture.h"
#include "engine/scene3d/Animator.h"
#include "gameplay/BaseTrigger.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/ObjectTrigger.h"
#include "gameplay/SpawnpointContainer.h"
#include "physics/Collision.h"

namespace {

using game::ModeType;
using game::ThemeType;
using gameplaytest::GameplayFixture;

// Adds to the gameplay fixture the three things these tests share: the collider handed to a
// trigger as the player's, a ready-made trigger volume of a given kind, and a reading of a
// checkpoint's light.
struct TriggerFixture : GameplayFixture {
    physics::Collider& carCollider() { return *car->GetComponent<physics::BoxCollider>(); }

    // The box is attached before the trigger component, and the kind is set last, so the volume is
    // complete before a test calls its handler. The size plays no part in those direct calls.
    game::BaseTrigger& Volume(ThemeType kind) {
        engine::GameObject& object = Make("Volume");
        object.AddComponent<physics::BoxCollider>(engine::Vec3{4, 4, 4}).SetTrigger(true);
        auto& trigger = object.AddComponent<game::BaseTrigger>();
        trigger.themetype = kind;
        return trigger;
    }

    // Expects a direct child named "Light" with a mesh renderer; a checkpoint without one would
    // crash here rather than fail an expectation.
    static engine::Color LightOf(engine::GameObject& checkpoint) {
        return checkpoint.transform().Find("Light")->gameObject().GetComponent<engine::MeshRenderer>()->color;
    }
};

TEST_F(TriggerFixture, CheckpointsLightUpOneAfterAnotherAndTheLastPassedIsTheRespawnPoint) {
    Build(ModeType::Levels, 3);
    h.Step();
    game::LevelData& level = levelData();
    auto& gates = level.checkpoints;
    EXPECT_TRUE(gates[0]->activeSelf());
    EXPECT_FALSE(gates[1]->activeSelf());
    EXPECT_EQ(LightOf(*gates[0]), level.nextLightColor);

    // One volume stands in for every gate: progress is counted in the level data, so entering the
    // same volume again passes the next checkpoint.
    game::BaseTrigger& gate = Volume(ThemeType::levelCheckpointTrigger);
    for (int passed = 1; passed <= 4; ++passed) {
        SCOPED_TRACE(passed);
        gate.OnTriggerEnter(carCollider());
        // The fourth pass goes beyond the three gates: passed = 2 gives index 1, while 3 and 4
        // both give index 2, so the extra entry must leave the count at 3 and the last gate
        // current.
        const int last = std::min(passed, 3) - 1;
        EXPECT_EQ(level.checkpointCount, std::min(passed, 3));
        EXPECT_EQ(level.currentCheckpoint.get(), gates[last].get());
        EXPECT_FALSE(gates[last]->GetComponent<physics::BoxCollider>()->enabled());
        EXPECT_EQ(LightOf(*gates[last]), level.passedLightColor);
        // After the last gate there is no next one to light, and gates[3] would be out of range.
        if (passed < 3) {
            EXPECT_TRUE(gates[passed]->activeSelf());
            EXPECT_EQ(LightOf(*gates[passed]), level.nextLightColor);
        }
    }
}

TEST_F(TriggerFixture, ALayoutWithTwoCheckpointsActivatesNoneAtTheStart) {
    Build(ModeType::Levels, 1);
    engine::GameObject& two = Level(9, 2);
    // Index 0 holds level 1, the one built above. The swap has to come before the first step for
    // the start to work on the two-checkpoint layout.
    manager->gameLevels[0] = &two;
    h.Step();
    for (auto& gate : levelData().checkpoints) EXPECT_FALSE(gate->activeSelf());
}

TEST_F(TriggerFixture, OnlyThePlayersVehicleSetsATriggerOff) {
    Build(ModeType::Levels, 3);
    h.Step();
    engine::GameObject& other = Make("Other");
    auto& collider = other.AddComponent<physics::BoxCollider>();
    // The same two volumes would count a gate and raise the fail offer for the car, so unchanged
    // state here shows that the collider's owner is checked.
    Volume(ThemeType::levelCheckpointTrigger).OnTriggerEnter(collider);
    Volume(ThemeType::levelFail).OnTriggerEnter(collider);
    EXPECT_EQ(levelData().checkpointCount, 0);
    EXPECT_FALSE(h.IsActive("PreLevelFail"));
}

struct FailCase {
    ModeType mode;
    int level;
    // True when the second-chance page shows as soon as the zone is entered; false when the fail
    // scene loads by itself about two seconds later.
    bool offerAtOnce;
};
void PrintTo(const FailCase& c, std::ostream* out) { *out << "mode " << static_cast<int>(c.mode) << " level " << c.level; }

// The fixture is already a gtest test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
struct FailZone : TriggerFixture, ::testing::WithParamInterface<FailCase> {};

TEST_P(FailZone, FailsTwoSecondsLaterOnTheFirstTwoLevelsAndOffersASecondChanceLater) {
    Build(GetParam().mode, GetParam().level);
    h.Step();
    Volume(ThemeType::levelFail).OnTriggerEnter(carCollider());
    EXPECT_EQ(h.IsActive("PreLevelFail"), GetParam().offerAtOnce);
    h.RunFor(1.9);
    EXPECT_NE(h.ActiveSceneName(), "LevelFail");
    h.RunFor(0.2);
    // Compares two conditions, so it also proves that with an offer on screen the fail scene has
    // not loaded after 2.1 s.
    EXPECT_EQ(h.ActiveSceneName() == "LevelFail", !GetParam().offerAtOnce);
}

INSTANTIATE_TEST_SUITE_P(Levels, FailZone,
                         ::testing::Values(FailCase{ModeType::Levels, 2, false}, FailCase{ModeType::Levels, 5, true},
                                           FailCase{ModeType::specialEvent, 12, true},
                                           FailCase{ModeType::multiplayer, 5, true}));  // a ghost race: the level's rules

TEST_F(TriggerFixture, OneFallThroughTwoFailVolumesIsOneFailure) {
    Build(ModeType::Levels, 4);
    h.Step();
    Volume(ThemeType::levelFail).OnTriggerEnter(carCollider());
    Volume(ThemeType::levelFail).OnTriggerEnter(carCollider());
    EXPECT_EQ(manager->preLfCount, 1);
}

TEST_F(TriggerFixture, TheFinishCelebratesStopsTheClockAndCompletesTwoSecondsLater) {
    Build(ModeType::Levels, 3);
    // Level 3 sits at index 2. The confetti starts inactive so that its activation can be seen.
    engine::GameObject& confetti = Make("Confetti", manager->gameLevels[2].get());
    confetti.SetActive(false);
    manager->gameLevels[2]->GetComponent<game::LevelData>()->confettiParticles.emplace_back(&confetti);
    auto& follow = Make("FollowCamera").AddComponent<game::CameraFollow>();
    h.Step();
    // One second is shorter than the two-second wait for completion, so a clock that kept running
    // would reach zero before the check at 1.95 s.
    manager->totalTime = 1;
    Volume(ThemeType::levelComplete).OnTriggerEnter(carCollider());
    EXPECT_TRUE(confetti.activeSelf());
    EXPECT_TRUE(follow.holdPosition) << "the camera stays to watch the rider ride through";
    h.RunFor(1.95);
    EXPECT_FALSE(h.IsActive("PreLevelFail")) << "the clock ran out after the finish";
    h.RunFor(0.1);
    EXPECT_EQ(h.ActiveSceneName(), "LevelComplete");
}

TEST_F(TriggerFixture, TheStartLineHidesTheTopSet) {
    Build(ModeType::Levels, 1);
    h.Step();
    Volume(ThemeType::levelStartTrigger).OnTriggerEnter(carCollider());
    EXPECT_FALSE(h.IsActive("TopSet"));
}

TEST_F(TriggerFixture, AScoringPropScoresOnceByCollisionAndAScoringVolumeOnEveryEntry) {
    Build(ModeType::Levels, 1);
    h.Step();
    auto& prop = Make("Prop").AddComponent<game::ObjectTrigger>();
    prop.scoreForThisObj = 20;
    physics::Collision hit;
    hit.collider = &carCollider();
    prop.OnCollisionEnter(hit);
    // The repeated hit must add nothing: 20 once from the prop, then 10 twice from the token,
    // makes the 40 checked below.
    prop.OnCollisionEnter(hit);
    EXPECT_EQ(manager->score, 20);
    auto& token = Make("Token").AddComponent<game::ObjectTrigger>();
    token.scoreForThisObj = 10;
    token.OnTriggerEnter(carCollider());
    token.OnTriggerEnter(carCollider());
    EXPECT_EQ(manager->score, 40);
    EXPECT_EQ(h.TextOf("ScoreText"), "40");
}

TEST_F(TriggerFixture, AWalkerRunIntoInFreeRoamStopsGivesItsPointsAndGoesTwoSecondsLater) {
    Build(ModeType::freeRoam);
    h.Step();
    engine::GameObject& walker = Make("Walker");
    auto& animator = Make("Figure", &walker).AddComponent<engine::Animator>();
    auto& body = walker.AddComponent<physics::BoxCollider>();
    auto& agent = walker.AddComponent<physics::BoxCollider>();  // stands for what walks it
    auto& trigger = walker.AddComponent<game::ObjectTrigger>();
    trigger.isCharacter = true;
    trigger.scoreForThisObj = 50;
    // Both colliders have the same type, so the trigger is told explicitly which is the body and
    // which is the agent.
    trigger.characterCollider = &body;
    trigger.navigationAgent = &agent;
    trigger.OnTriggerEnter(carCollider());
    EXPECT_EQ(manager->score, 50);
    EXPECT_FALSE(animator.enabled());
    EXPECT_FALSE(body.enabled());
    EXPECT_FALSE(agent.enabled());
    h.RunFor(1.9);
    // Still present at 1.9 s and gone at 2.1 s. The references into the walker are not to be used
    // after that.
    EXPECT_NE(h.Find("Walker"), nullptr);
    h.RunFor(0.2);
    EXPECT_EQ(h.Find("Walker"), nullptr);
}

TEST_F(TriggerFixture, AThemesEntryShowsTheMissionCardThreeSecondsLaterOnce) {
    Build(ModeType::freeRoam);
    engine::GameObject& theme = Make("Theme");
    auto& container = theme.AddComponent<game::SpawnpointContainer>();
    container.spawnPoints = {&Make("SpawnA", &theme, {50, 1, 0})};
    theme.SetActive(false);
    manager->themes = {&theme};
    manager->missionSecondsTxt = &TextObject("MissionSeconds");
    h.Step();
    game::BaseTrigger& entry = Volume(ThemeType::Snow);
    entry.OnTriggerEnter(carCollider());
    h.RunFor(1);
    // Enters again one second into the wait. The checks fall at 2.95 s and 3.05 s from the first
    // entry, so a second entry that restarted the delay would show the card too late, at 4 s.
    entry.OnTriggerEnter(carCollider());
    h.RunFor(1.95);
    EXPECT_FALSE(h.IsActive("MissionPage"));
    h.RunFor(0.1);
    EXPECT_TRUE(h.IsActive("MissionPage"));
    EXPECT_EQ(h.TextOf("MissionSeconds"), std::to_string(static_cast<int>(manager->seconds)));
    EXPECT_FALSE(entry.GetComponent<physics::BoxCollider>()->enabled());
    EXPECT_EQ(carPosition(), (engine::Vec3{50, 1, 0})) << "placed on the theme's spawn point";
    EXPECT_EQ(manager->snowPos.get(), container.spawnPoints[0].get());
    EXPECT_TRUE(h.IsActive("DrivingCamera"));

    manager->OnButtonClickEvent("Mission_CloseBtn");
    // A card from the second entry would be due at 4 s; closing at 3.05 s and running on to 5.05 s
    // covers that moment.
    h.RunFor(2);
    EXPECT_EQ(manager->missionPage->activeSelf(), false) << "a second entry brought up no second card";
}

TEST_F(TriggerFixture, FreeRoamCheckpointsGoOneByOneAndTheResetTakesTheLastOne) {
    Build(ModeType::freeRoam);
    engine::GameObject& theme = Make("Theme");
    auto& container = theme.AddComponent<game::SpawnpointContainer>();
    for (int i = 0; i < 2; ++i) {
        // The checkpoints stand at z = 40 and z = 80 with only the first active, so the position
        // after a reset tells which one was used.
        engine::GameObject& cp = Make("FreeCheckpoint", &theme, {0, 1, 40.0f * (i + 1)});
        cp.SetActive(i == 0);
        container.freeRoamCheckpoints.emplace_back(&cp);
    }
    theme.SetActive(false);
    manager->themes = {&theme};
    h.Step();
    game::BaseTrigger& checkpoint = Volume(ThemeType::freeRoamCheckpointTrigger);
    checkpoint.OnTriggerEnter(carCollider());
    EXPECT_FALSE(container.freeRoamCheckpoints[0]->activeSelf());
    EXPECT_TRUE(container.freeRoamCheckpoints[1]->activeSelf());
    manager->ResetCarBtnClicked();
    EXPECT_EQ(carPosition(), (engine::Vec3{0, 1, 40}));
    checkpoint.OnTriggerEnter(carCollider());
    // This is the third entry for two checkpoints: the count must stop at 2 and the second
    // checkpoint stay current.
    checkpoint.OnTriggerEnter(carCollider());
    EXPECT_EQ(container.freeCheckpointCount, 2);
    EXPECT_EQ(container.currentFreeRoamCheckpoint.get(), container.freeRoamCheckpoints[1].get());
}

}  // namespace
