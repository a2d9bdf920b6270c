// Rewarded videos: what each reward kind pays once a video completes, that one video pays once,
// and the video unlock of vehicles on the carousel's watch-video button.
#include <gtest/gtest.h>

#include <string>

#include "RewardsFixture.h"
#include "engine/Log.h"
#include "gameplay/InGameManager.h"
#include "garage/UpgradeManager.h"
#include "pages/LevelComplete.h"
#include "pages/ModeSelectManager.h"
#include "rewards/RewardedAds.h"
#include "rewards/WatchVideoToUnlock.h"

namespace {

using game::GameEnumsManager;
using game::RewardedAds;
using game::RewardType;
using game::WatchVideoToUnlock;
using rewards_test::Lineup;

// The button can be used at once, without stepping a frame. Creating one also makes it the
// component that pays, so a test that makes several must mind the order.
RewardedAds& MakeVideoButton(RewardType type, int coins, const char* name = "VideoPage") {
    auto& ads = engine::GameObject::Create(name).AddComponent<RewardedAds>();
    ads.rewardtype = type;
    ads.videoRewardCoins = coins;
    return ads;
}

// The carousel shows another vehicle: its watch-video button is hidden and shown again.
void BrowseTo(harness::Harness& h, int vehicle) {
    // Set before the button is shown again, because showing it is what makes it read the current
    // vehicle's count.
    game::UpgradeManager::carIndex = vehicle;
    engine::GameObject* button = h.FindAny("watchVideoToUnlocKBtn");
    button->SetActive(false);
    button->SetActive(true);
}

// Stands in for a whole video: the request is opened and its completion delivered in the same
// frame. Delivery is static and takes no button, so the component that pays need not be the one
// passed in.
void WatchOneVideo(RewardedAds& button) {
    button.ShowRewardedAds();
    RewardedAds::DeliverCompletedVideo();
}

// One reward kind with the balance before and after, the last toast, and a piece of text that must
// appear in the log.
struct Payout {
    RewardType type;
    int videoRewardCoins;
    int coinsBefore;
    int coinsAfter;
    const char* toast;  // "" for none
    const char* logged;
};

TEST(RewardedVideo, EachRewardKindPaysWhatItNames) {
    // doublesCoins doubles the video's own coins and not the balance: 200 + 2 × 50 = 300. The
    // kinds that pay no coins leave the balance alone and show no toast, and a value outside the
    // named kinds, here 9, ends in a log line.
    const Payout payouts[] = {
        {RewardType::coins, 100, 0, 100, "100 Coins added Successfully.", "reward type::coins"},
        {RewardType::doublesCoins, 50, 200, 300, "100 Coins added Successfully.", "reward type::doublesCoins"},
        {RewardType::getfullnitro, 100, 200, 200, "", "give full nitro here"},
        {RewardType::extraLives, 100, 200, 200, "", "give extra lives here"},
        {RewardType::lcFourTimesScore, 480, 20, 20, "", "lcFourTimesScore"},  // no level-complete page
        {static_cast<RewardType>(9), 100, 200, 200, "", "nothing...Give the reward type to get reward"},
    };
    for (const Payout& p : payouts) {
        SCOPED_TRACE(std::string(game::RewardTypeName(p.type)));
        Lineup page;
        GameEnumsManager::SetTotalCoins(p.coinsBefore);
        // Starts after the page and the balance are set up, so the line it finds comes from this
        // video.
        engine::LogCapture log;
        WatchOneVideo(MakeVideoButton(p.type, p.videoRewardCoins));
        EXPECT_EQ(GameEnumsManager::TotalCoins(), p.coinsAfter);
        EXPECT_EQ(page.h.toasts().empty() ? "" : page.h.toasts().back(), std::string(p.toast));
        EXPECT_TRUE(log.Contains(p.logged));
    }
}

TEST(RewardedVideo, TheLevelCompleteOfferPaysTwiceTheEarnedCoinsOnceAndGoes) {
    harness::Harness h;
    GameEnumsManager::SetTotalCoins(1000);
    // Mode and level are set before the scene loads, since the offer's 700 is already worked out
    // when it is checked.
    game::ModeSelectManager::modetype = game::ModeType::Levels;
    GameEnumsManager::currentLevelNumber = 3;
    h.LoadScene("LevelComplete");
    h.RunFor(1.5);
    ASSERT_EQ(game::LevelComplete::instance->fourTimesScore, 700);
    ASSERT_TRUE(h.Press("FourTimesScoreBtn"));
    // Pays 1000 + 700 = 1700 and takes the offer away. The second delivery below finds no open
    // request, and Next must not add the level's coins on top.
    RewardedAds::DeliverCompletedVideo();
    EXPECT_EQ(GameEnumsManager::TotalCoins(), 1700);
    EXPECT_FALSE(h.IsActive("FourTimesScoreBtn"));
    EXPECT_EQ(h.toasts().back(), "700 Coins added Successfully.");
    RewardedAds::DeliverCompletedVideo();
    ASSERT_TRUE(h.Press("NextBtn"));
    EXPECT_EQ(GameEnumsManager::TotalCoins(), 1700) << "next adds nothing more once the video has paid";
}

TEST(RewardedVideo, TheSecondChanceVideoTakesThePlayerBackIntoTheLevel) {
    harness::Harness h;
    game::ModeSelectManager::modetype = game::ModeType::Levels;
    GameEnumsManager::currentLevelNumber = 3;
    h.LoadScene("Ingame_Levels");
    h.RunFor(2);
    game::InGameManager& run = *game::InGameManager::instance;
    run.EnablePrelevelFail();
    h.RunFor(0.6);  // the card's entrance
    ASSERT_TRUE(h.IsActive("PreLevelFail"));
    ASSERT_TRUE(h.Press("PreLfContinueBtn"));
    EXPECT_TRUE(h.IsActive("PreLevelFail")) << "nothing before the video completes";
    RewardedAds::DeliverCompletedVideo();
    EXPECT_FALSE(h.IsActive("PreLevelFail"));
    EXPECT_TRUE(run.isStartLevelTimer);
    // Running on for a second shows that the earlier failure has left no delayed scene change
    // behind.
    h.RunFor(1);
    EXPECT_EQ(h.ActiveSceneName(), "Ingame_Levels");
}

// Payment hangs on an open request, not on the completion. The first delivery finds none and pays
// nothing. Two presses open a single request, the next delivery pays 100 and closes it, and the
// repeated delivery and the direct VideoComplete call then add nothing, so the balance stays at
// 100.
TEST(RewardedVideo, OneVideoPaysOnceWhenItsCompletionArrivesTwiceOrWithoutARequest) {
    Lineup page;
    RewardedAds& button = MakeVideoButton(RewardType::coins, 100);
    RewardedAds::DeliverCompletedVideo();
    EXPECT_EQ(GameEnumsManager::TotalCoins(), 0) << "no video was asked for";
    button.ShowRewardedAds();
    button.ShowRewardedAds();
    EXPECT_TRUE(RewardedAds::requestOpen());
    RewardedAds::DeliverCompletedVideo();
    RewardedAds::DeliverCompletedVideo();
    button.VideoComplete();
    EXPECT_EQ(GameEnumsManager::TotalCoins(), 100);
    EXPECT_EQ(page.h.toasts().size(), 1u);
    EXPECT_FALSE(RewardedAds::requestOpen());
}

// A completion goes to the component that RewardedAds::instance refers to, which is the newest
// one. Pressing the 100-coin button while a 300-coin one was created after it therefore pays 300.
// Keep this in mind when adding a second video button to a scene.
TEST(RewardedVideo, TheComponentCreatedLastPaysWhicheverButtonWasPressed) {
    Lineup page;
    RewardedAds& first = MakeVideoButton(RewardType::coins, 100, "FirstVideo");
    MakeVideoButton(RewardType::coins, 300, "SecondVideo");
    WatchOneVideo(first);
    EXPECT_EQ(GameEnumsManager::TotalCoins(), 300);
}

// Loading the splash destroys the page, so instance is empty when the video completes. The request
// outlives it along with its kind and coins, so 2 × 50 = 100 is still paid, and the second
// delivery finds the request closed.
TEST(RewardedVideo, ACompletionAfterItsPageClosedIsPaidIntoTheStore) {
    Lineup page;
    RewardedAds& button = MakeVideoButton(RewardType::doublesCoins, 50);
    button.ShowRewardedAds();
    page.h.LoadScene("Splash");
    ASSERT_FALSE(RewardedAds::instance);
    engine::LogCapture log;
    RewardedAds::DeliverCompletedVideo();
    RewardedAds::DeliverCompletedVideo();
    EXPECT_EQ(GameEnumsManager::TotalCoins(), 100);
    EXPECT_TRUE(log.Contains("100 coins paid into the store"));
}

TEST(VideoUnlock, ThreeVideosUnlockVehicleOneAndAnUnlockedVehicleGainsNothing) {
    Lineup page;  // its watch-video button counts for vehicle 1
    RewardedAds& button = *page.h.Find("watchVideoToUnlocKBtn")->GetComponent<RewardedAds>();
    // One digit per vehicle, by index: the number of videos still to watch. Vehicle 1 has the
    // digit 3.
    EXPECT_EQ(engine::Prefs::GetString(WatchVideoToUnlock::kCountsKey), "0345678898");
    EXPECT_EQ(page.h.TextOf("VideosCountText"), "3");
    // At the top of each round the vehicle is still locked, with 3, 2 and then 1 videos to go. The
    // label is read right after the delivery, so it must change without a frame in between.
    for (const char* left : {"2", "1", "0"}) {
        EXPECT_FALSE(GameEnumsManager::IsVehicleUnlocked(1));
        ASSERT_TRUE(page.h.Press("watchVideoToUnlocKBtn"));
        RewardedAds::DeliverCompletedVideo();
        EXPECT_EQ(page.h.TextOf("VideosCountText"), left);
    }
    EXPECT_TRUE(GameEnumsManager::IsVehicleUnlocked(1));
    // One flag per vehicle, by index. The third video turns flag 1 on and leaves the others as
    // they were.
    EXPECT_EQ(GameEnumsManager::VehiclesUnlocked(), "110000000000000");
    EXPECT_EQ(engine::Prefs::GetString(WatchVideoToUnlock::kCountsKey), "0045678898");
    // One video more than needed: the digit stays at 0 and does not drop below it.
    WatchOneVideo(button);
    EXPECT_EQ(engine::Prefs::GetString(WatchVideoToUnlock::kCountsKey), "0045678898");
    EXPECT_EQ(page.h.TextOf("VideosCountText"), "0");

    // Browsing to vehicle 0, which needs no videos: the button shows 0 and a video changes nothing.
    BrowseTo(page.h, 0);
    EXPECT_EQ(page.h.TextOf("VideosCountText"), "0");
    WatchOneVideo(button);
    EXPECT_EQ(engine::Prefs::GetString(WatchVideoToUnlock::kCountsKey), "0045678898");
    EXPECT_EQ(GameEnumsManager::VehiclesUnlocked(), "110000000000000");
    EXPECT_EQ(GameEnumsManager::TotalCoins(), 0);
}

// A stored count string, the vehicle browsed to, the label it should give, and the string after
// one video.
struct StoredCounts {
    const char* stored;
    int vehicle;
    const char* shown;
    const char* afterOneVideo;
    const char* why;
};

TEST(VideoUnlock, StoredCountsThatAreNotDigitsGainNothingAndNeverCrash) {
    // The vehicle's index picks the character. In 0345678898123456789 index 12 is a 3, so one
    // video makes it a 2 and leaves the rest alone. An index past the end, such as 5 in 03, or a
    // character that is not a digit, shows 0 and the string stays unchanged.
    const StoredCounts cases[] = {
        {"", 1, "3", "0245678898", "an empty value starts again from the default"},
        {"0x45678898", 1, "0", "0x45678898", "another character counts as no videos to take"},
        {"03", 5, "0", "03", "past the end of the string"},
        {"0345678898123456789", 12, "3", "0345678898122456789", "a longer string counts its own digits"},
    };
    for (const StoredCounts& c : cases) {
        SCOPED_TRACE(c.why);
        harness::Harness h;
        // Written before the scene loads, so the button meets this string from the start.
        engine::Prefs::SetString(WatchVideoToUnlock::kCountsKey, c.stored);
        h.LoadScene("RewardsLineup");
        h.Step();
        BrowseTo(h, c.vehicle);
        EXPECT_EQ(h.TextOf("VideosCountText"), c.shown);
        h.Press("watchVideoToUnlocKBtn");
        RewardedAds::DeliverCompletedVideo();
        EXPECT_EQ(engine::Prefs::GetString(WatchVideoToUnlock::kCountsKey), c.afterOneVideo);
        // A label of 0 is not enough to unlock: a vehicle with a bad or missing digit stays locked
        // after a completed video.
        EXPECT_EQ(GameEnumsManager::VehiclesUnlocked(), GameEnumsManager::kDefaultVehicles);
    }
}

// The button that took the request is gone once the splash loads, so the count is changed in the
// stored string itself: the digit of vehicle 1 goes from 3 to 2, just as it would with the garage
// open.
TEST(VideoUnlock, AVideoThatCompletesAfterTheGarageClosedStillCounts) {
    Lineup page;
    ASSERT_TRUE(page.h.Press("watchVideoToUnlocKBtn"));
    page.h.LoadScene("Splash");
    RewardedAds::DeliverCompletedVideo();
    EXPECT_EQ(engine::Prefs::GetString(WatchVideoToUnlock::kCountsKey), "0245678898");
}

}  // namespace

namespace {

// With the agreement and the bonus already stored, the splash leads to the menu by itself and the
// balance starts at 0. The daily bonus brings 100 and the video another 100. The balance label is
// read with no frame after the delivery, so the payout itself has to refresh it.
TEST(MenuRewards, TheMenuOpensTheDailyBonusAndTheGiftsAndItsFreeCoinsVideoShowsTheNewBalance) {
    harness::Harness h;
    engine::Prefs::SetString("useragreement", "true");
    engine::Prefs::SetString("welcomeBonus", "true");
    h.LoadScene("Splash");
    ASSERT_TRUE(h.RunUntilScene("MenuScene"));
    h.RunFor(1.5);
    ASSERT_TRUE(h.Press("DailyRewardsBtn"));
    h.RunFor(0.5);
    ASSERT_TRUE(h.Press("CollectBtn"));
    EXPECT_EQ(GameEnumsManager::TotalCoins(), 100);
    ASSERT_TRUE(h.Press("ClaimedOkBtn"));
    h.RunFor(0.3);

    ASSERT_TRUE(h.Press("FreeCoinsBtn"));
    RewardedAds::DeliverCompletedVideo();
    EXPECT_EQ(GameEnumsManager::TotalCoins(), 200);
    EXPECT_EQ(h.TextOf("CoinsAmount"), "200") << "the menu's balance";

    ASSERT_TRUE(h.Press("FreeGiftBtn"));
    h.Step();
    EXPECT_TRUE(h.IsActive("RewardsPopup"));
}

// The same unlock through the real carousel instead of the lineup scene. Select stays hidden with
// 3, 2 and 1 videos to go. After the third delivery the buttons must swap at once, with no
// browsing away and back and no frame stepped.
TEST(VideoUnlock, InTheCarouselThreeVideosPutTheSelectButtonOnVehicleOne) {
    harness::Harness h;
    h.LoadScene("Carselection");
    h.RunFor(1.5);
    ASSERT_TRUE(h.Press("NextBtn"));
    h.RunFor(0.5);
    ASSERT_EQ(game::UpgradeManager::carIndex, 1);
    EXPECT_TRUE(h.IsActive("watchVideoToUnlocKBtn"));
    EXPECT_EQ(h.TextOf("VideosCountText"), "3");
    for (int video = 0; video < 3; ++video) {
        EXPECT_FALSE(h.IsActive("SelectBtn"));
        ASSERT_TRUE(h.Press("watchVideoToUnlocKBtn"));
        RewardedAds::DeliverCompletedVideo();
    }
    EXPECT_TRUE(h.IsActive("SelectBtn"));
    EXPECT_FALSE(h.IsActive("BuyBtn"));
    EXPECT_FALSE(h.IsActive("watchVideoToUnlocKBtn"));
    EXPECT_TRUE(GameEnumsManager::IsVehicleUnlocked(1));
    EXPECT_EQ(engine::Prefs::GetString(WatchVideoToUnlock::kCountsKey), "0045678898");
}

}  // namespace
