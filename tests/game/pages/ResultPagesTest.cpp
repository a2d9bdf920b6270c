/*
 * Drives the level-complete and level-fail pages through the harness and checks the coins paid,
 * the levels opened and the scene chosen next. Each case builds its own harness, writes the static
 * state the page reads (mode, level number, score, sessions, coins), and only then loads the
 * scene. The page turns that state into an earned amount, and the coins move when a leaving button
 * is pressed. That press also sets _SceneToLoad, which the Loading scene follows. The fail page
 * uses the same route but leaves the balance alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "Harness.h"
#include "gameplay/InGameManager.h"
#include "gameplay/PreLC.h"
#include "pages/LevelComplete.h"
#include "pages/LevelFail.h"
#include "pages/ModeSelectManager.h"
#include "progress/GameEnumsManager.h"
#include "progress/RunChoice.h"

namespace {

using game::GameEnumsManager;
using game::LevelComplete;
using game::ModeType;

// Starts above zero so that a page that overwrote the balance, instead of adding to it, would show
// up in the totals.
constexpr int kStartCoins = 1000;

// What the player leaves the level-complete page with: the coins paid and where they go.
struct Payout {
    const char* what;
    ModeType mode;
    int level;
    int finalScore;   // the run's score, handed over by the gameplay scene
    int sessions;     // free-roam runs started so far
    bool videoPaid;   // the double-coins video paid before the button
    const char* button;
    int earnedShown;  // the page's earned amount
    // The whole balance after the press, including what the video paid before it.
    int coinsAfter;
    const char* scene;  // where the loading page goes next
};

// Level 3 earns 350 and the video pays twice that. Next then adds nothing, for 700 in all, while
// the Retry row expects 350 on top of the 700, which is 1050. A won free-roam run earns its score
// plus 100 for each session started: 700 + 4 * 100 = 1100, and 500 + 1 * 100 = 600.
TEST(LevelCompletePage, PaysPerModeAndButton) {
    const Payout cases[] = {
        {"level, next", ModeType::Levels, 3, 0, 0, false, "NextBtn", 350, kStartCoins + 350, "LevelSelection"},
        {"level, video then next", ModeType::Levels, 3, 0, 0, true, "NextBtn", 350, kStartCoins + 700, "LevelSelection"},
        {"level, video then retry", ModeType::Levels, 3, 0, 0, true, "RetryBtn", 350, kStartCoins + 1050, "LevelSelection"},
        {"level, home", ModeType::Levels, 15, 0, 0, false, "HomeBtn", 2000, kStartCoins + 2000, "MenuScene"},
        {"level, vehicles", ModeType::Levels, 1, 0, 0, false, "CarsBtn", 250, kStartCoins + 250, "CarSelection"},
        {"free roam won, next", ModeType::freeRoam, 1, 700, 4, false, "NextBtn", 1100, kStartCoins + 1100, "ModeSelection"},
        {"free roam won, video then next", ModeType::freeRoam, 1, 700, 4, true, "NextBtn", 1100, kStartCoins + 2200,
         "ModeSelection"},
        {"free roam won, retry", ModeType::freeRoam, 1, 500, 1, false, "RetryBtn", 600, kStartCoins + 600, "ModeSelection"},
        {"special event, next", ModeType::specialEvent, 12, 0, 0, false, "NextBtn", 1400, kStartCoins + 1400,
         "ModeSelection"},
        {"special event, retry", ModeType::specialEvent, 11, 0, 0, false, "RetryBtn", 1200, kStartCoins + 1200,
         "ModeSelection"},
        {"special event, home", ModeType::specialEvent, 14, 0, 0, false, "HomeBtn", 1800, kStartCoins + 1800, "MenuScene"},
    };
    for (const Payout& c : cases) {
        SCOPED_TRACE(c.what);
        harness::Harness h;
        GameEnumsManager::SetTotalCoins(kStartCoins);
        game::InGameManager::SetIngameSessions(c.sessions);
        game::ModeSelectManager::modetype = c.mode;
        GameEnumsManager::currentLevelNumber = c.level;
        // A marker no button sets. The target starts as MenuScene, so without the marker the home
        // rows would pass even if the button set nothing.
        GameEnumsManager::_SceneToLoad = "Unchanged";
        game::InGameManager::FinalScore = c.finalScore;
        h.LoadScene("LevelComplete");
        h.RunFor(1.5);
        EXPECT_EQ(h.TextOf("LevelScoreText"), std::to_string(c.earnedShown));
        // Despite the name, this text shows double the earned amount: 700 for an earned 350.
        EXPECT_EQ(h.TextOf("FourTimesScoreText"), std::to_string(2 * c.earnedShown));
        // Nothing has been paid yet; showing the page only announces the amount.
        EXPECT_EQ(h.TextOf("TotalCoinsText"), std::to_string(kStartCoins));
        if (c.videoPaid) {
            // What the rewarded-video handler does for the double-coins reward.
            GameEnumsManager::AddCoins(LevelComplete::instance->fourTimesScore);
            LevelComplete::instance->fourtimesScorevideoBtn->SetActive(false);
        }
        // A press that fails ends the test here, since the balance and the target say nothing
        // about a button that was never pressed.
        ASSERT_TRUE(h.Press(c.button));
        EXPECT_EQ(GameEnumsManager::TotalCoins(), c.coinsAfter);
        EXPECT_EQ(GameEnumsManager::_SceneToLoad, c.scene);
        // The chosen scene is not loaded directly: every button goes through Loading first.
        EXPECT_TRUE(h.RunUntilScene("Loading", 1));
    }
}

// A loss pays one of four fixed amounts in place of score plus session bonus. The score of 0 and
// the 9 sessions would give 900 by the winning sum, and 900 added to a consolation gives 1900,
// 2400, 2900 or 3400, so neither mistake can land in the accepted set.
TEST(LevelCompletePage, ALostFreeRoamRunEarnsAConsolationOnce) {
    harness::Harness h;
    game::ModeSelectManager::modetype = ModeType::freeRoam;
    game::PreLC::freeRoamLoose = true;
    game::InGameManager::FinalScore = 0;
    game::InGameManager::SetIngameSessions(9);
    h.LoadScene("LevelComplete");
    h.RunFor(1.5);
    // Which of the four comes up is not fixed, so the test accepts any of them.
    const std::set<std::string> consolations{"1000", "1500", "2000", "2500"};
    EXPECT_TRUE(consolations.count(h.TextOf("LevelScoreText"))) << h.TextOf("LevelScoreText");
    EXPECT_FALSE(game::PreLC::freeRoamLoose) << "the loss is used up";
}

TEST(LevelCompletePage, OpensTheNextLevelOnlyAfterTheHighestOpenOne) {
    struct Case {
        int level, open, after;
    };
    // Finishing the highest open level opens one more (3 of 3 gives 4), and replaying an earlier
    // one changes nothing (2 of 3 stays 3). The count stops at 16, one past the fifteen shipped
    // levels.
    const Case cases[] = {{3, 3, 4}, {2, 3, 3}, {15, 15, 16}, {16, 16, 16}, {1, 1, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelComplete::LevelsOpenAfter(c.level, c.open), c.after) << c.level << " of " << c.open;
    }
    // On the page, in the levels mode only.
    for (ModeType mode : {ModeType::Levels, ModeType::specialEvent, ModeType::freeRoam}) {
        harness::Harness h;
        GameEnumsManager::SetLevelsUnlocked(3);
        GameEnumsManager::currentLevelNumber = 3;
        game::ModeSelectManager::modetype = mode;
        h.LoadScene("LevelComplete");
        // Two frames without a press are enough: the unlock comes from showing the page, unlike
        // the pay, which waits for a button.
        h.Step(2);
        EXPECT_EQ(GameEnumsManager::LevelsUnlocked(), mode == ModeType::Levels ? 4 : 3) << static_cast<int>(mode);
    }
}

// Level 40 has no coin entry of its own, so the page falls back to the 2000 of level 15, the last
// one.
TEST(LevelCompletePage, ALevelPastTheCoinTablePaysItsLastEntryInsteadOfCrashing) {
    harness::Harness h;
    game::ModeSelectManager::modetype = ModeType::Levels;
    GameEnumsManager::currentLevelNumber = 40;
    h.LoadScene("LevelComplete");
    h.Step(2);
    EXPECT_EQ(h.TextOf("LevelScoreText"), "2000");
}

TEST(LevelCompletePage, APlayersLevelPaysNothingAndOpensNothing) {
    harness::Harness h;
    GameEnumsManager::SetTotalCoins(kStartCoins);
    GameEnumsManager::SetLevelsUnlocked(15);
    game::ModeSelectManager::modetype = ModeType::Levels;
    GameEnumsManager::currentLevelNumber = 16;
    // A set levelFile marks the run as one on a player's own level. It has to win over the level
    // number: 16 is past the coin table and would otherwise pay the last entry, 2000.
    game::RunChoice::levelFile = h.dataDir() / "levels" / "mine.xml";
    h.LoadScene("LevelComplete");
    h.RunFor(1.5);
    EXPECT_EQ(h.TextOf("LevelScoreText"), "0");
    EXPECT_FALSE(h.IsActive("FourTimesScoreBtn")) << "no double-coins offer on nothing";
    ASSERT_TRUE(h.Press("NextBtn"));
    EXPECT_EQ(GameEnumsManager::TotalCoins(), kStartCoins);
    EXPECT_EQ(GameEnumsManager::LevelsUnlocked(), 15);
    EXPECT_EQ(GameEnumsManager::_SceneToLoad, "LevelSelection");
}

// Retry leads to a selection page that depends on the mode: LevelSelection for levels,
// ModeSelection for the other two. The balance is compared before and after the press, so a
// payment on either side would be caught.
TEST(LevelFailPage, ShowsTheBalanceAndLeadsBackPerModeWithoutPaying) {
    struct Case {
        ModeType mode;
        const char* button;
        const char* scene;
    };
    const Case cases[] = {
        {ModeType::Levels, "RetryBtn", "LevelSelection"},     {ModeType::freeRoam, "RetryBtn", "ModeSelection"},
        {ModeType::specialEvent, "RetryBtn", "ModeSelection"}, {ModeType::Levels, "HomeBtn", "MenuScene"},
        {ModeType::freeRoam, "CarsBtn", "CarSelection"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        harness::Harness h;
        GameEnumsManager::SetTotalCoins(777);
        game::ModeSelectManager::modetype = c.mode;
        h.LoadScene("LevelFail");
        h.RunFor(1.5);
        EXPECT_EQ(h.TextOf("TotalCoinsText"), "777");
        ASSERT_TRUE(h.Press(c.button));
        EXPECT_EQ(GameEnumsManager::_SceneToLoad, c.scene);
        EXPECT_EQ(GameEnumsManager::TotalCoins(), 777);
        EXPECT_TRUE(h.RunUntilScene("Loading", 1));
    }
}

}  // namespace

namespace {

// Two leaving buttons in one frame: the first pays and leaves, the second does neither.
TEST(LevelCompletePage, ASecondLeavingPressInTheSameFramePaysNothing) {
    harness::Harness h;
    GameEnumsManager::SetTotalCoins(kStartCoins);
    game::ModeSelectManager::modetype = ModeType::Levels;
    GameEnumsManager::currentLevelNumber = 1;
    h.LoadScene("LevelComplete");
    h.RunFor(1.5);
    ASSERT_TRUE(h.Press("HomeBtn"));
    // No frame is stepped between the two presses, so the page is still there to receive the
    // second one.
    ASSERT_TRUE(h.Press("CarsBtn"));
    // Level 1 pays 250; a second payment would make it 500. The target must also stay the one Home
    // set, not the CarSelection that CarsBtn would choose.
    EXPECT_EQ(GameEnumsManager::TotalCoins(), kStartCoins + 250);
    EXPECT_EQ(GameEnumsManager::_SceneToLoad, "MenuScene");
}

}  // namespace
