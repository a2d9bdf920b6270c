// The sample page set: its chain of scenes, browsing one level at a time, the stored level
// value, the second-chance countdown and the result pages' coins.
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/Prefs.h"
#include "engine/ui/Graphic.h"
#include "pages/LCSample.h"
#include "pages/LevelSelectionSample.h"
#include "progress/GameEnums.h"

namespace {

using game::GameEnums;

// Each row loads its own scene, so a row does not depend on where the one before ended. These
// pages change scene directly: one step after the press the next one is active, with no loading
// page between.
TEST(SamplePages, TheChainRunsFromTheMenuToEitherResultAndBack) {
    struct Step {
        const char* scene;
        const char* button;
        const char* next;
    };
    const Step chain[] = {
        {"MenuSample", "PlayBtn", "LevelSelectionSample"},
        {"LevelSelectionSample", "BackBtn", "MenuSample"},
        {"LevelSelectionSample", "Level1", "UpgradeSample"},
        {"InGameSample", "CompleteBtn", "LevelCompleteSample"},
        {"InGameSample", "FailBtn", "LevelFailSample"},
        {"LevelCompleteSample", "NextBtn", "LevelSelectionSample"},
        {"LevelCompleteSample", "HomeBtn", "MenuSample"},
        {"LevelFailSample", "NextBtn", "LevelSelectionSample"},
        {"LevelFailSample", "HomeBtn", "MenuSample"},
        {"0_LevelSelection", "BackBtn", "MenuSample"},
    };
    harness::Harness h;
    for (const Step& s : chain) {
        SCOPED_TRACE(std::string(s.scene) + " " + s.button);
        h.LoadScene(s.scene);
        h.Step(2);
        ASSERT_TRUE(h.Press(s.button));
        h.Step();
        EXPECT_EQ(h.ActiveSceneName(), s.next);
    }
}

TEST(SamplePages, BrowsingShowsOneLevelAtATimeAndAPressStoresTheNumberMinusOne) {
    harness::Harness h;
    engine::Prefs::SetInt("levels", 3);
    h.LoadScene("LevelSelectionSample");
    h.Step();
    // Joins the numbers of all visible entries, each followed by a space. "1 " therefore proves
    // that level 1 is shown and the other fourteen are not; two visible entries would give "1 2 ".
    auto shown = [&] {
        std::string visible;
        for (int level = 1; level <= 15; ++level) {
            if (h.IsActive("LevelEntry" + std::to_string(level))) visible += std::to_string(level) + " ";
        }
        return visible;
    };
    EXPECT_EQ(shown(), "1 ");
    ASSERT_TRUE(h.Press("PrevBtn"));
    EXPECT_EQ(shown(), "1 ") << "nothing before the first";
    // Browsing takes effect within the press, so no step is needed before the entries are read.
    ASSERT_TRUE(h.Press("NextBtn"));
    ASSERT_TRUE(h.Press("NextBtn"));
    EXPECT_EQ(shown(), "3 ");
    EXPECT_EQ(h.TextOf("LevelNumText"), "Level 3");
    EXPECT_FALSE(h.IsActive("Lock3"));
    ASSERT_TRUE(h.Press("NextBtn"));
    EXPECT_TRUE(h.IsActive("Lock4")) << "level 4 is not open";
    // Browsing stands at level 4, and eleven presses would reach 15; the rest push against the
    // end. The index counts from zero, so level 15 is 14.
    for (int i = 0; i < 20; ++i) h.Press("NextBtn");
    EXPECT_EQ(shown(), "15 ") << "nothing after the last";
    EXPECT_EQ(game::LevelSelectionSample::Instance->index, 14);

    // Twelve steps back from 15 lead to level 3, one of the three open levels, whose press stores
    // 2.
    for (int i = 0; i < 12; ++i) h.Press("PrevBtn");
    ASSERT_TRUE(h.Press("Level3"));
    EXPECT_EQ(GameEnums::currentLevelNumber, 2);
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), "UpgradeSample");
}

TEST(SamplePages, TheSecondChanceRunsOutInAbout22SecondsUnlessTaken) {
    harness::Harness h;
    h.LoadScene("InGameSample");
    h.Step();
    ASSERT_TRUE(h.Press("SecondChanceBtn"));
    EXPECT_TRUE(h.IsActive("PreLFPopup"));
    h.RunFor(10);
    // Taken ten seconds in, the second chance must both stop the countdown and fill the bar again,
    // so that a later one starts from full.
    ASSERT_TRUE(h.Press("ReviveBtn"));
    EXPECT_FALSE(h.IsActive("PreLFPopup"));
    EXPECT_EQ(h.FindAny("PreLFFill")->GetComponent<engine::Image>()->fillAmount, 1.0f);
    // Longer than a whole countdown, so one that was merely hidden and still running would have
    // ended the run by now.
    h.RunFor(30);
    EXPECT_EQ(h.ActiveSceneName(), "InGameSample") << "taken: the countdown stopped";

    // The second countdown must have its full length in spite of the ten seconds used before:
    // still running after 21.5 seconds, over by 22.5.
    ASSERT_TRUE(h.Press("SecondChanceBtn"));
    h.RunFor(21.5);
    EXPECT_EQ(h.ActiveSceneName(), "InGameSample");
    EXPECT_TRUE(h.RunUntilScene("LevelFailSample", 1.0));
}

TEST(SamplePages, PauseAndFreeCoins) {
    harness::Harness h;
    engine::Prefs::SetInt("coins", 50);
    h.LoadScene("InGameSample");
    h.Step();
    // The button adds 1000 coins to the 50, in the text and in the stored balance alike.
    ASSERT_TRUE(h.Press("AddCoinsBtn"));
    EXPECT_EQ(h.TextOf("CoinsAmount"), "1050");
    EXPECT_EQ(GameEnums::TotalCoins(), 1050);
    ASSERT_TRUE(h.Press("PauseBtn"));
    EXPECT_TRUE(h.IsActive("PausePage"));
    ASSERT_TRUE(h.Press("ContinueBtn"));
    EXPECT_FALSE(h.IsActive("PausePage"));
}

// A stored value of 3 with 3 open gives 4, while 2 with 3 open leaves 3. The count stops at 16, as
// in the last row.
TEST(SamplePages, LevelCompleteOpensTheNextLevelOnlyWhenTheStoredValueReachesTheOpenCount) {
    struct Case {
        int stored;
        int openBefore;
        int openAfter;
    };
    // The stored value is the level number minus one, so finishing the highest open level
    // (stored = open - 1) opens nothing: kept as the sample set has it.
    const Case cases[] = {{2, 3, 3}, {3, 3, 4}, {0, 1, 1}, {15, 15, 16}, {16, 16, 16}};
    harness::Harness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // Both values are written again before each load, since the harness is shared and the page
        // itself may have raised the open count.
        GameEnums::currentLevelNumber = c.stored;
        engine::Prefs::SetInt("levels", c.openBefore);
        h.LoadScene("LevelCompleteSample");
        h.Step();
        EXPECT_EQ(GameEnums::LevelsUnlocked(), c.openAfter);
    }
}

TEST(SamplePages, LevelCompletePaysOneFrameLaterAndTheDoubleOnce) {
    harness::Harness h;
    engine::Prefs::SetInt("coins", 100);
    GameEnums::currentLevelNumber = 2;  // level 3
    h.LoadScene("LevelCompleteSample");
    // Checked straight after the load, with no step in between, to catch a payment made too early.
    EXPECT_EQ(GameEnums::TotalCoins(), 100) << "nothing paid before the page's first frame is over";
    h.Step(2);
    EXPECT_EQ(h.TextOf("LevelScoreText"), "350");
    EXPECT_EQ(h.TextOf("TotalScoreText"), "450");
    EXPECT_EQ(GameEnums::TotalCoins(), 450);

    // The double pays the earned 350 a second time, so the level's score becomes 700 and the total
    // 450 + 350 = 800.
    ASSERT_TRUE(h.Press("DoubleScoreBtn"));
    EXPECT_EQ(h.TextOf("LevelScoreText"), "700");
    EXPECT_EQ(h.TextOf("TotalScoreText"), "800");
    EXPECT_FALSE(h.IsActive("DoubleScoreBtn"));
    // The button is hidden by now, so the success event is called directly, as a repeated report
    // of the reward would do; the balance must stay at 800.
    game::LCSample::instance->DoubleScoreSuccessEvent();
    EXPECT_EQ(GameEnums::TotalCoins(), 800) << "the bonus is paid once";
}

// Past the coin table this page earns 0 and leaves the 75 coins alone, whereas the LevelComplete
// page pays its last entry for the same level.
TEST(SamplePages, LevelCompleteBeyondTheCoinTablePaysNothingAndLevelFailShowsTheBalance) {
    harness::Harness h;
    engine::Prefs::SetInt("coins", 75);
    GameEnums::currentLevelNumber = 40;
    h.LoadScene("LevelCompleteSample");
    h.Step(2);
    EXPECT_EQ(h.TextOf("LevelScoreText"), "0");
    EXPECT_EQ(GameEnums::TotalCoins(), 75);

    h.LoadScene("LevelFailSample");
    h.Step(2);
    EXPECT_EQ(h.TextOf("LevelScoreText"), "0");
    EXPECT_EQ(h.TextOf("TotalScoreText"), "75");
}

}  // namespace
