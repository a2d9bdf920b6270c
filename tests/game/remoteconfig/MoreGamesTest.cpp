/*
 * Drives the promoted-games panel, its small icons and the level-complete ad through the object
 * that the shared fixture supplies as `more`. Button handlers are called directly, and simulated
 * time is then run forward so that slides and delayed reads finish before anything is checked.
 * Opened links, log lines and active objects are the visible results. One test also saves a
 * document to disk, to follow the path from file to fields to ad.
 */
#include <gtest/gtest.h>

#include "RemoteConfigFixture.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "remoteconfig/PageActionHooks.h"
#include "web/SafeFileReplace.h"

namespace {

using remoteconfigtest::RemoteConfigFixture;
using MoreGames = RemoteConfigFixture;

// The entries lie side by side, 1000 units apart, on one strip that moves left, so entry 2 is in
// view at x = -2000.
float StripX(const game::OrchidMoreGames& more) { return more.allMoreGames->transform().localPosition().x; }

engine::Color DotColor(const game::OrchidMoreGames& more, int dot) {
    return more.dotObj[static_cast<std::size_t>(dot)]->GetComponent<engine::Image>()->color;
}

TEST_F(MoreGames, NextAndPreviousWrapRoundAndTheDotsFollow) {
    struct Step {
        bool next;
        int index;
    };
    // Four steps forward return to entry 0, four steps back pass through 3 and return to 0, and
    // the last step wraps backwards once more.
    const Step steps[] = {{true, 1}, {true, 2}, {true, 3}, {true, 0}, {false, 3}, {false, 2}, {false, 1}, {false, 0}, {false, 3}};
    int clicks = 0;
    game::PageActionHooks::Get().playButtonSound = [&] { ++clicks; };
    for (const Step& s : steps) {
        s.next ? more->NextBtnClicked() : more->PrevBtnClicked();
        EXPECT_EQ(more->index, s.index);
        // Gives the slide time to end. Checked straight after the click, the strip would still be
        // on its way.
        h.RunFor(0.65);
        EXPECT_NEAR(StripX(*more), -1000.0f * static_cast<float>(s.index), 0.5f) << "the strip shows entry " << s.index;
        for (int dot = 0; dot < 4; ++dot) {
            EXPECT_EQ(DotColor(*more, dot), dot == s.index ? more->dotWhiteClr : more->dotBlackClr) << s.index;
        }
    }
    EXPECT_EQ(clicks, 9) << "each button plays the click";
}

TEST_F(MoreGames, AnIconOpensThePanelOnItsGameAndClosingBringsAnIconBack) {
    more->showLcAd = 1;
    more->EnableRandomMGIcon();
    ASSERT_EQ(ActiveIcons(), 1);
    // The icon's number counts from 1 while strip positions count from 0, so 3 goes to position 2.
    // This jump moves the strip and the dots but leaves index alone.
    more->MGIconClicked(3);
    EXPECT_TRUE(more->moreGamesObj->activeSelf());
    EXPECT_EQ(ActiveIcons(), 0);
    h.RunFor(0.65);
    EXPECT_NEAR(StripX(*more), -2000.0f, 0.5f) << "the third game, position 2";
    EXPECT_EQ(DotColor(*more, 2), more->dotWhiteClr);
    EXPECT_EQ(more->index, 0) << "the buttons go on from where they were";
    more->CloseBtn();
    EXPECT_FALSE(more->moreGamesObj->activeSelf());
    EXPECT_EQ(ActiveIcons(), 1);
}

TEST_F(MoreGames, LinksOpenOnlyOnceRead) {
    engine::LogCapture log;
    more->Mg2Clicked();
    more->LcAdClicked();
    EXPECT_TRUE(h.openedUrls().empty());
    // The level-complete ad's click is logged as an error even though no link is set and nothing
    // opens.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "lc ad clicked"));
    more->MoreGamesImgLink2 = "https://play.google.com/store/apps/details?id=two";
    more->LcAdLink = "https://play.google.com/store/apps/details?id=lc";
    more->Mg2Clicked();
    more->LcAdClicked();
    // The list builds up over the whole test, so exactly two entries also proves that the earlier
    // clicks, made without links, added nothing.
    EXPECT_EQ(h.openedUrls(), (std::vector<std::string>{more->MoreGamesImgLink2, more->LcAdLink}));
}

TEST_F(MoreGames, ReadsTheSavedDocumentOneAndAHalfSecondsAfterItStarts) {
    std::string games;
    for (int k = 1; k <= 4; ++k) {
        const std::string n = std::to_string(k);
        games += "<MoreGames" + n + " MoreGamesImageUrl" + n + "=\"images/g" + n + ".png\" MoreGamesImageLink" + n +
                 "=\"https://play.google.com/store/apps/details?id=g" + n + "\"/>";
    }
    // The file has to be in place before the delayed read falls due. An empty result from
    // ReplaceFileSafely means that it was written.
    ASSERT_EQ(web::ReplaceFileSafely(engine::Application::persistentDataPath() / "Pennywhistle.xml",
                                     R"(<TallowFinch><LCAd lcadurl="images/lc.png" lcadlink="https://x/lc" showlcad="1"/>)" +
                                         games + "</TallowFinch>"),
              "");
    h.RunFor(1.4);
    EXPECT_EQ(more->showLcAd, 0);
    // Total time is now 1.6 seconds, just past the delay, where the check at 1.4 seconds still
    // found the old value.
    h.RunFor(0.2);
    EXPECT_EQ(more->showLcAd, 1);
    EXPECT_EQ(more->MoreGamesImgLink4, "https://play.google.com/store/apps/details?id=g4");
    EXPECT_EQ(more->iconUrl[0], "") << "no icons in this document";
    // The read ended early at the missing icons, yet showLcAd was taken before that and is enough
    // for the ad to appear.
    more->ShowLCAd();
    EXPECT_TRUE(more->lcAdObj->activeSelf());
}

TEST_F(MoreGames, ANewSceneTakesTheIconTheAdAndThePanelAway) {
    more->showLcAd = 1;
    more->EnableRandomMGIcon();
    more->ShowLCAd();
    more->MGIconClicked(1);
    // Opening the panel hid the icon, so another is brought up. Icon, ad and panel are then all on
    // when the scene changes.
    more->EnableRandomMGIcon();
    h.LoadScene("LevelSelection");
    EXPECT_EQ(ActiveIcons(), 0);
    EXPECT_FALSE(more->lcAdObj->activeSelf());
    EXPECT_FALSE(more->moreGamesObj->activeSelf());
}

}  // namespace
