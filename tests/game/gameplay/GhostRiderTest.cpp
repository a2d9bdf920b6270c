// Ghosts in the real level scene: the level's best run rides as a see-through figure that
// nothing collides with, labelled, on the player's steps; the checkpoint gap; the settings
// switch; a best run of another version of the level is left out.
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/scene3d/MeshRenderer.h"
#include "gameplay/GhostRider.h"
#include "gameplay/RunTape.h"
#include "garage/UpgradeManager.h"
#include "garage/UpgradeManagerold.h"
#include "pages/ModeSelectManager.h"
#include "physics/Collider.h"
#include "progress/GameEnumsManager.h"
#include "replay/ReplayFiles.h"
#include "vehicle/Autopilot.h"

namespace {

using game::replay::Replay;

// These choices are static and outlive a scene, so they are set before each load. The bike is
// written to both upgrade managers to keep them in agreement.
void ChooseLevelOne(int bike) {
    game::ModeSelectManager::modetype = game::ModeType::Levels;
    game::GameEnumsManager::currentLevelNumber = 1;
    game::UpgradeManager::carIndex = bike;
    game::UpgradeManagerold::carIndex = bike;
}

// The reference driver's run of level 1 on `bike`, kept as the level's best.
Replay RecordBest(harness::Harness& h, int bike) {
    ChooseLevelOne(bike);
    h.LoadScene("Ingame_Levels");
    h.Step(2);
    vehicle::HandToAutopilot(*engine::GameObject::FindWithTag("Player"));
    h.RunUntilScene("LevelComplete", 120);
    auto read = game::replay::LoadReplayFile(game::replay::BestRunPath(1));
    EXPECT_TRUE(read.replay) << read.problem;
    // A failed read is reported without stopping, and the caller goes on with an empty replay. The
    // ride happens in the caller's harness, so the best run is already on disk when the level is
    // loaded again.
    return read.replay.value_or(Replay{});
}

TEST(Ghosts, TheBestRunRidesBesideThePlayerSeeThroughAndUntouchable) {
    harness::Harness h;
    // Recorded on bike 3 and raced on bike 0, so the ghost's label must come from the recording
    // and not from the player's present choice.
    const Replay best = RecordBest(h, 3);
    ChooseLevelOne(0);
    h.LoadScene("Ingame_Levels");
    h.Step(2);
    engine::GameObject* ghost = h.Find("Ghost1");
    ASSERT_NE(ghost, nullptr);
    EXPECT_EQ(h.Find("Ghost2"), nullptr);
    EXPECT_TRUE(ghost->GetComponentsInChildren<physics::Collider>(true).empty()) << "nothing collides with a ghost";
    const auto shapes = ghost->GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_FALSE(shapes.empty());
    for (const engine::MeshRenderer* shape : shapes) EXPECT_LT(shape->color.a, 1.0f);
    EXPECT_EQ(h.TextOf("GhostLabel1Text"), "Blaze  " + game::replay::RaceTimeText(best.finishSeconds()));

    // On the player's steps: after 330 of them (the 3-2-1 start and 3.6 s of riding) the ghost is
    // where its run was then.
    for (int i = 0; i < 800 && game::RunTape::instance->stepsRidden() < 330; ++i) h.Step();
    // The loop above gives up after 800 frames, so a tape that stopped counting fails here instead
    // of hanging the test.
    ASSERT_EQ(game::RunTape::instance->stepsRidden(), 330u);
    const engine::Vec3 at = ghost->transform().position();
    // The tape holds one pose for every five steps, so step 330 is pose 330 / 5 = 66.
    const engine::Vec3 expected = best.poses[66].position;
    EXPECT_NEAR(at.z, expected.z, 0.6f) << "within the frame's share of a step";
    EXPECT_NEAR(at.x, expected.x, 0.1f);
    EXPECT_GT(at.z - best.poses[0].position.z, 10.0f) << "it has ridden off while the player waited";
}

// A minus sign means the player is ahead of the ghost and a plus sign behind; an exact tie takes
// the plus.
TEST(Ghosts, TheGapAtEachCheckpointSaysHowFarAheadOrBehind) {
    EXPECT_EQ(game::GhostGap::GapText(-1.2), "-1.20 s");
    EXPECT_EQ(game::GhostGap::GapText(0.84), "+0.84 s");
    EXPECT_EQ(game::GhostGap::GapText(0), "+0.00 s");

    harness::Harness h;
    const Replay best = RecordBest(h, 3);
    ChooseLevelOne(0);
    h.LoadScene("Ingame_Levels");
    h.Step(2);
    vehicle::HandToAutopilot(*engine::GameObject::FindWithTag("Player"));
    for (int i = 0; i < 60 * 60 && game::RunTape::instance->tape().checkpointSteps.empty(); ++i) h.Step();
    // The loop ends on the frame that puts the first checkpoint on the tape; one more frame lets
    // the gap text appear.
    h.Step();
    ASSERT_TRUE(h.IsActive("GhostGapText"));
    // The cast comes before the subtraction so that a player who is ahead gives a negative gap
    // even if the step counts are unsigned: step 500 against 520, at 20 ms a step, is -0.40 s.
    const double gap = (static_cast<double>(game::RunTape::instance->tape().checkpointSteps[0]) -
                        best.checkpointSteps[0]) * best.stepSeconds();
    EXPECT_EQ(h.TextOf("GhostGapText"), game::GhostGap::GapText(gap));
    h.RunFor(game::GhostGap::kShowSeconds + 0.1);
    EXPECT_FALSE(h.IsActive("GhostGapText")) << "it goes after a few seconds";
}

TEST(Ghosts, AreLeftOutWhenSwitchedOffOrTheLevelHasChanged) {
    harness::Harness h;
    Replay best = RecordBest(h, 0);
    // The switch is set before the scene is loaded, because the ghosts are put in place as the
    // level starts.
    ASSERT_TRUE(game::GhostRider::SetShown(false));
    ChooseLevelOne(0);
    h.LoadScene("Ingame_Levels");
    h.Step(2);
    EXPECT_EQ(h.FindAny("Ghost1"), nullptr) << "switched off in the settings";

    // Switched on again first, so the ghost's absence below can only come from the altered level
    // digest.
    ASSERT_TRUE(game::GhostRider::SetShown(true));
    best.levelDigest ^= 1;
    ASSERT_EQ(game::replay::SaveReplay(game::replay::BestRunPath(1), best), "");
    h.LoadScene("Ingame_Levels");
    h.Step(2);
    EXPECT_EQ(h.FindAny("Ghost1"), nullptr) << "a run of another version of the level would ride through walls";
}

}  // namespace
