// Best times on the pages: the level card's badge, the level-complete page's card of times, and
// "SHARE REPLAY", which writes the best run for a friend and says where.
#include <gtest/gtest.h>

#include <filesystem>

#include "Harness.h"
#include "engine/Prefs.h"
#include "gameplay/RunTape.h"
#include "pages/ModeSelectManager.h"
#include "progress/GameEnumsManager.h"
#include "replay/BestTimes.h"
#include "replay/ReplayFiles.h"

namespace {

namespace fs = std::filesystem;

// The finish is stored before the page loads, because the card takes its time from the records
// when it is set up. 27.5 seconds reads as 0:27.50, and for a level with no record the badge
// object does not exist at all, which is more than being hidden.
TEST(BestTimesPages, ALevelCardShowsItsBestTimeOnlyOnceFinished) {
    harness::Harness h;
    game::replay::RecordFinish(1, 27.5, 60);
    h.LoadScene("LevelSelection");
    h.Step(4);
    EXPECT_EQ(h.TextOf("Level1BestTime"), "0:27.50");
    EXPECT_EQ(h.FindAny("Level2Best"), nullptr) << "an unfinished level has no badge";
}

// What the page showed, copied out as values, so a result can still be compared after the next
// page load has replaced the texts.
struct Shown {
    std::string time, best, medal;
    bool newBest;
};

// Records a finish of level 4 against an 80-second limit and hands the outcome to the page through
// the static lastFinish, which has to be set before the scene loads. The records last as long as
// the harness, so a second call is measured against the first.
Shown ShowFinish(harness::Harness& h, double seconds) {
    game::RunTape::lastFinish = game::replay::RecordFinish(4, seconds, 80);
    h.LoadScene("LevelComplete");
    h.Step(3);
    return {h.TextOf("RunTimeText"), h.TextOf("BestTimeText"), h.TextOf("MedalText"), h.IsActive("NewBestTag")};
}

TEST(BestTimesPages, TheLevelCompletePageShowsThisRunTheBestAndANewBest) {
    harness::Harness h;
    game::ModeSelectManager::modetype = game::ModeType::Levels;
    game::GameEnumsManager::currentLevelNumber = 4;
    // The first finish is its own best. The silver bound is 0.65 * 80 = 52 seconds, and 50 lies
    // within it.
    const Shown first = ShowFinish(h, 50.0);
    EXPECT_EQ(first.time, "0:50.00");
    EXPECT_EQ(first.best, "0:50.00");
    EXPECT_EQ(first.medal, "SILVER");  // within 65% of 80 s
    EXPECT_TRUE(first.newBest);
    // 61.25 seconds is one minute and 1.25, hence 1:01.25. It is slower than 50, so the best stays
    // and the tag goes.
    const Shown slower = ShowFinish(h, 61.25);
    EXPECT_EQ(slower.time, "1:01.25");
    EXPECT_EQ(slower.best, "0:50.00");
    EXPECT_FALSE(slower.newBest);
    EXPECT_FALSE(h.IsActive("ShareReplayBtn")) << "no best run kept, nothing to share";
}

TEST(BestTimesPages, APageWithoutAFinishedLevelShowsNoTimes) {
    harness::Harness h;
    // lastFinish is static and may still hold the finish of an earlier test in the same process.
    game::RunTape::lastFinish.reset();
    h.LoadScene("LevelComplete");
    h.Step(3);
    EXPECT_FALSE(h.IsActive("RunTimes"));
}

TEST(BestTimesPages, ShareReplayWritesTheBestRunAndSaysWhere) {
    harness::Harness h;
    game::GameEnumsManager::currentLevelNumber = 2;
    game::replay::Replay best;
    best.level = 2;
    best.vehicle = 1;
    best.riderName = "Nova";
    best.steps.resize(1500);
    // Finishing at step 1450 gives the 29.00 seconds of the file name below, that is 50 steps a
    // second.
    best.finishStep = 1450;
    // The replay must be in place before the page loads: the share button is up only when the
    // level has a best run kept.
    ASSERT_EQ(game::replay::SaveReplay(game::replay::BestRunPath(2), best), "");
    game::RunTape::lastFinish = game::replay::RecordFinish(2, best.finishSeconds(), 60);
    h.LoadScene("LevelComplete");
    h.Step(3);
    ASSERT_TRUE(h.Press("ShareReplayBtn"));
    h.Step();
    // The name is made of the level in two digits, the rider's name in lower case and the finish
    // time.
    const fs::path written = h.dataDir() / "replays" / "share" / "level02-nova-29.00s.rpl";
    EXPECT_TRUE(fs::exists(written));
    EXPECT_EQ(h.TextOf("SharedReplayFolder"), "Saved in replays/share:");
    EXPECT_EQ(h.TextOf("SharedReplayName"), "level02-nova-29.00s.rpl");
    ASSERT_EQ(h.toasts().size(), 1u);
    // The toast gives the full path, while the page itself shows just the folder and the file
    // name.
    EXPECT_NE(h.toasts()[0].find(written.string()), std::string::npos) << h.toasts()[0];
    const auto read = game::replay::LoadReplayFile(written);
    ASSERT_TRUE(read.replay) << read.problem;
    EXPECT_EQ(read.replay->finishStep, 1450u);
    EXPECT_FALSE(h.IsActive("ShareReplayBtn")) << "shared once";
}

}  // namespace

namespace {

TEST(SettingSwitch, TurnsTheGhostsOffAndOnAgainFromTheSettings) {
    harness::Harness h;
    h.LoadScene("MenuScene");
    h.RunFor(1.5);
    ASSERT_TRUE(h.Press("SettingsBtn"));
    h.RunFor(0.5);
    EXPECT_EQ(h.TextOf("GhostsLabel"), "Ghosts On") << "on by default";
    ASSERT_TRUE(h.Press("GhostsBtn"));
    h.Step();
    EXPECT_EQ(h.TextOf("GhostsLabel"), "Ghosts Off");
    // The fallback is the opposite of the expected value, so a setting that was never written
    // fails here; the same goes for the fallback of 0 further down.
    EXPECT_EQ(engine::Prefs::GetInt("ghosts.shown", 1), 0);
    ASSERT_TRUE(h.Press("GhostsBtn"));
    h.Step();
    EXPECT_EQ(h.TextOf("GhostsLabel"), "Ghosts On");
    EXPECT_EQ(engine::Prefs::GetInt("ghosts.shown", 0), 1);
}

}  // namespace
