/*
 * Drives the mediator's two rotations directly, by setting the priority lists, intervals and
 * positions on it and then asking for ads. A list holds network codes: 1 is admob, 2 is platform
 * and 3 is ironsource. A position serves as many requests as the interval says, then the index
 * moves on and wraps at the end of the list. Results are read from the fixture's record of chosen
 * networks, from the log and from the mediator's own counters. Interstitials and rewarded ads keep
 * separate indexes and counts.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"

namespace {

using Choices = std::vector<std::string>;

TEST(AdRotation, InterstitialsGoToEachPositionForItsIntervalThenMoveOn) {
    struct Case {
        const char* name;
        std::vector<float> list;
        int interval;
        Choices expected;  // five requests
    };
    // With {3, 2} and interval 2, requests one and two go to code 3, three and four to code 2, and
    // the fifth wraps round to 3. With {9, 2} and interval 1, requests one, three and five fall on
    // the unknown 9 and choose nothing, which leaves the two platform entries.
    const Case cases[] = {
        {"two each", {3, 2}, 2, {"ironsource", "ironsource", "platform", "platform", "ironsource"}},
        {"one each, the first without an adapter", {1, 3}, 1, {"admob", "ironsource", "admob", "ironsource", "admob"}},
        {"interval 0 never moves on", {3, 2}, 0, {"ironsource", "ironsource", "ironsource", "ironsource", "ironsource"}},
        {"interval -1 never moves on", {2, 3}, -1, {"platform", "platform", "platform", "platform", "platform"}},
        {"an unknown code shows nothing but counts", {9, 2}, 1, {"platform", "platform"}},
        {"no list: nothing shown", {}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adstest::AdsFixture w;
        w.ads->interstitialAdNetworkPriorityArray = c.list;
        w.ads->interstitialAdNetworkInterval = c.interval;
        for (int i = 0; i < 5; ++i) {
            w.ads->ShowInterstitialAd();
            w.CloseAd();
        }
        EXPECT_EQ(w.Choices(), c.expected);
        // Holds even for the empty list: the flag records that the latest request was for an
        // interstitial, not that an ad is on screen.
        EXPECT_TRUE(w.ads->isShowingInterstitial);
    }
}

TEST(AdRotation, ARewardedRequestSkipsUnknownCodesForOnePassAtMost) {
    struct Case {
        const char* name;
        std::vector<float> list;
        std::int32_t index;  // after the request
        const char* logged;
    };
    // In the second case the request starts at index 1, skips 8 and 0, wraps to index 0 and finds
    // 2. In the third, moving on from the lone 7 leads back to index 0, where the pass ends
    // without a request.
    const Case cases[] = {
        {"past 5 to the mediation network", {5, 3}, 1, "Request ironsource rewarded now"},
        {"past two unknown codes, wrapping", {2, 8, 0}, 0, "Request platform rewarded now"},
        {"no network at all", {7}, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        adstest::AdsFixture w;
        w.ads->rewardedAdNetworkPriorityArray = c.list;
        w.ads->rewardedAdNetworkIndex = c.list.size() == 3 ? 1 : 0;
        // Any value but 0 would do; it makes the reset below visible.
        w.ads->adRewardedShownCount = 4;
        w.ads->RequestRewardedAdsAsPerPriority();
        EXPECT_EQ(w.ads->rewardedAdNetworkIndex, c.index);
        EXPECT_EQ(w.ads->adRewardedShownCount, 0) << "moving past a code starts the count again";
        if (c.logged) {
            EXPECT_EQ(w.Logged(c.logged), 1);
        }
        // The first entry's code is logged once: it is where the request starts in the first and
        // third cases, and where the wrap ends in the second. A second line for 7 would mean that
        // the search had gone round again.
        EXPECT_EQ(w.Logged("rewarded Priority of ad network::" + std::to_string(static_cast<int>(c.list[0]))), 1);
    }
    adstest::AdsFixture w;
    w.ads->rewardedAdNetworkPriorityArray = {7};
    w.ads->rewardedAdNetworkInterval = 1;
    w.ads->ShowRewardedAd();
    EXPECT_TRUE(w.Choices().empty()) << "[7] shows nothing";
    EXPECT_FALSE(w.AdShowing());
}

TEST(AdRotation, InterstitialAndRewardedCyclesNeverTouchEachOther) {
    // The lengths and intervals differ, so an index or count used for the wrong kind of ad would
    // give other numbers. With interval 1 the interstitial index moves after one request; with
    // interval 2 the rewarded index moves on the second.
    adstest::AdsFixture w;
    w.ads->interstitialAdNetworkPriorityArray = {1, 1};
    w.ads->interstitialAdNetworkInterval = 1;
    w.ads->rewardedAdNetworkPriorityArray = {1, 1, 1};
    w.ads->rewardedAdNetworkInterval = 2;
    w.ads->ShowRewardedAd();
    EXPECT_FALSE(w.ads->isShowingInterstitial);
    w.ads->ShowInterstitialAd();
    EXPECT_TRUE(w.ads->isShowingInterstitial);
    EXPECT_EQ(w.ads->rewardedAdNetworkIndex, 0);
    EXPECT_EQ(w.ads->adRewardedShownCount, 1);
    EXPECT_EQ(w.ads->interstitialAdNetworkIndex, 1);
    w.ads->ShowRewardedAd();
    EXPECT_EQ(w.ads->rewardedAdNetworkIndex, 1);
    EXPECT_EQ(w.ads->adRewardedShownCount, 0);
    EXPECT_EQ(w.ads->interstitialAdNetworkIndex, 1);
    EXPECT_EQ(w.ads->adInterstitialShownCount, 0);
    // The count is logged as 1 before it goes back to 0, which is why the log and the field
    // checked above differ.
    EXPECT_EQ(w.Logged("adInterstitialShownCount::1"), 1);
    EXPECT_EQ(w.Logged("interstitialAdNetworkIndex::1"), 1);
}

}  // namespace
