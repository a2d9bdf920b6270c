// The multiplayer mode as a ghost race: the card leads to a level pick and a ride against up to
// three friends' ghosts from replays/shared, each labelled; without any the card says how to
// get one and the press stays on the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Harness.h"
#include "engine/GameObject.h"
#include "gameplay/RunTape.h"
#include "garage/UpgradeManager.h"
#include "pages/ModeSelectManager.h"
#include "progress/GameEnumsManager.h"
#include "replay/ReplayFiles.h"
#include "vehicle/Autopilot.h"

namespace {

namespace fs = std::filesystem;
using game::replay::Replay;

// A real run of level 1, as a friend's file would hold one.
Replay FriendsRun(harness::Harness& h) {
    game::ModeSelectManager::modetype = game::ModeType::Levels;
    game::GameEnumsManager::currentLevelNumber = 1;
    game::UpgradeManager::carIndex = 0;
    h.LoadScene("Ingame_Levels");
    h.Step(2);
    vehicle::HandToAutopilot(*engine::GameObject::FindWithTag("Player"));
    h.RunUntilScene("LevelComplete", 120);
    auto read = game::replay::LoadReplayFile(game::replay::BestRunPath(1));
    EXPECT_TRUE(read.replay) << read.problem;
    return read.replay.value_or(Replay{});
}

void Share(const Replay& run, const std::string& rider, std::uint32_t finishStep, const std::string& file) {
    Replay copy = run;
    copy.riderName = rider;
    copy.finishStep = finishStep;
    ASSERT_EQ(game::replay::SaveReplay(game::replay::SharedFolder() / file, copy), "");
}

TEST(GhostRace, TheCardLeadsToALevelAndUpToThreeLabelledGhosts) {
    harness::Harness h;
    const Replay run = FriendsRun(h);
    ASSERT_TRUE(run.finished());
    EXPECT_GE(run.clockStartStep, 150u) << "the start's count, 3 s of 20 ms steps, is not the run's time";
    const std::uint32_t finish = run.finishStep;
    // The same path with other finishes, as four friends' files (a run's path ends at its finish).
    Share(run, "Volt", finish - 40, "volt.rpl");
    Share(run, "Nova", finish - 60, "nova.rpl");
    Share(run, "Titan", finish - 50, "titan.rpl");
    Share(run, "Viper", finish - 10, "viper.rpl");  // the slowest: a fourth is left out
    std::ofstream(game::replay::SharedFolder() / "broken.rpl") << "not a replay";
    Replay otherLevel = run;
    otherLevel.level = 2;
    ASSERT_EQ(game::replay::SaveReplay(game::replay::SharedFolder() / "level2.rpl", otherLevel), "");

    h.LoadScene("ModeSelection");
    h.Step();
    EXPECT_EQ(h.TextOf("MultiplayerSelectBtnBlurb"), "Race up to three friends' ghosts. 5 shared runs.");
    ASSERT_TRUE(h.Press("MultiplayerSelectBtn"));
    ASSERT_TRUE(h.RunUntilScene("LevelSelection", 3));
    EXPECT_EQ(game::ModeSelectManager::modetype, game::ModeType::multiplayer);
    h.Step(3);
    EXPECT_EQ(h.TextOf("Level1GhostsCount"), "3 GHOSTS") << "four shared, three raced";
    ASSERT_TRUE(h.Press("Level1"));
    ASSERT_TRUE(h.RunUntilScene("Ingame_Levels", 3));
    h.Step(2);
    EXPECT_TRUE(h.IsActive("level01"));
    EXPECT_EQ(h.TextOf("GhostLabel1Text"), "Nova  " + game::replay::RaceTimeText((finish - 60 - run.clockStartStep) * 0.02));
    EXPECT_EQ(h.TextOf("GhostLabel2Text"), "Titan  " + game::replay::RaceTimeText((finish - 50 - run.clockStartStep) * 0.02));
    EXPECT_EQ(h.TextOf("GhostLabel3Text"), "Volt  " + game::replay::RaceTimeText((finish - 40 - run.clockStartStep) * 0.02));
    EXPECT_NE(h.FindAny("Ghost3"), nullptr);
    EXPECT_EQ(h.FindAny("Ghost4"), nullptr);
    ASSERT_TRUE(game::RunTape::instance);
    EXPECT_EQ(game::RunTape::instance->tape().kind, game::replay::RunKind::GhostRace);
}

TEST(GhostRace, WithoutSharedReplaysTheCardSaysHowToGetOne) {
    harness::Harness h;
    h.LoadScene("ModeSelection");
    h.Step();
    EXPECT_EQ(h.TextOf("MultiplayerSelectBtnBlurb"),
              "Race a friend's ghost: put their shared replay in replays/shared in the data folder.");
    ASSERT_TRUE(h.Press("MultiplayerSelectBtn"));
    h.RunFor(1);
    EXPECT_EQ(h.ActiveSceneName(), "ModeSelection") << "nothing to race: the page stays";
    ASSERT_FALSE(h.toasts().empty());
    EXPECT_EQ(h.toasts().back(), "No shared replays yet: put a friend's .rpl file in " +
                                     (h.dataDir() / "replays" / "shared").string());
}

}  // namespace
