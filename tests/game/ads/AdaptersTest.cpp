/*
 * Runs the mediator with its two network adapters against simulated ad networks, and checks which
 * ad appears and whether a reward is paid. A request goes from the mediator to the adapter that
 * the priority list names; an unready vendor ad sends it on to the mediation network or restarts
 * the rewarded cycle. Completions come back through GiveRewardToUser, which pays once for a
 * rewarded request. The tests set the lists first, step the fixture so that loads can finish, and
 * then show, watch and close ads. The fixture's first settings are for the mediation network, the
 * second for the vendor's.
 */
#include <gtest/gtest.h>

#include "AdsFixture.h"
#include "ads/IronsourceController.h"
#include "ads/PlatformAdsController.h"

namespace {

using adstest::AdsFixture;
using Choices = std::vector<std::string>;

// Starts from the quick settings and changes only what a case is about. The parameter is a plain
// function pointer, so the lambdas passed in cannot capture anything.
adsdk::NetworkSettings With(void (*change)(adsdk::NetworkSettings&)) {
    adsdk::NetworkSettings settings = AdsFixture::Quick();
    change(settings);
    return settings;
}

TEST(Adapters, TheyFindTheMediatorAndStartTheirNetworksWithItsKeys) {
    AdsFixture w;
    auto* ironsource = w.ads->gameObject().GetComponent<game::IronsourceController>();
    auto* platform = w.ads->gameObject().GetComponent<game::PlatformAdsController>();
    // Stops here if either component is absent, since the lines below dereference both.
    ASSERT_TRUE(ironsource && platform);
    EXPECT_EQ(ironsource->adscntrl.get(), w.ads);
    EXPECT_EQ(ironsource->adUnitID, "app-key");
    EXPECT_EQ(platform->gameId, "game-id");
    EXPECT_TRUE(w.mediation.initialised());
    EXPECT_TRUE(w.vendor.IsInitialized());
    EXPECT_TRUE(w.LoggedStart("Vendor ad network: initialised in test mode"));
}

TEST(Adapters, AMediationInterstitialShowsOnlyWhenItsLoadFilledInTime) {
    struct Case {
        const char* name;
        adsdk::NetworkSettings settings;
        bool shows;
    };
    // The last case needs 2 s to load but gets 0.5 s before the show, so its ad would fill, just
    // too late.
    const Case cases[] = {
        {"filled", AdsFixture::Quick(), true},
        {"no fill", With([](adsdk::NetworkSettings& s) { s.fill = false; }), false},
        {"failing loads", With([](adsdk::NetworkSettings& s) { s.failLoads = true; }), false},
        {"still loading", With([](adsdk::NetworkSettings& s) { s.loadDelaySeconds = 2; }), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsFixture w(c.settings);
        w.ads->interstitialAdNetworkPriorityArray = {3};
        w.ads->interstitialAdNetworkInterval = 1;
        // An interstitial has to be requested ahead of the show; the time that passes next is what
        // the load has to finish in.
        w.ads->RequestInterstitialAdAsPerPriority();
        w.RunFor(0.5f);
        w.ads->ShowInterstitialAd();
        w.Step();
        EXPECT_EQ(w.AdShowing(), c.shows);
        // The rotation counts requests, not ads shown, so a network without fill still uses up its
        // turn.
        EXPECT_EQ(w.Logged("adInterstitialShownCount::1"), 1) << "the request counts either way";
    }
}

TEST(Adapters, ARewardedVideoPaysOnceWhenWatchedToTheEndAndNeverWhenClosedEarly) {
    struct Case {
        const char* name;
        // A float because the mediator keeps its priority codes as floats.
        float list;
        float closeAfter;  // seconds into the 1 s video
        int paid;
    };
    const Case cases[] = {
        {"mediation, watched", 3, 1.5f, 1},
        {"mediation, closed early", 3, 0.4f, 0},
        {"vendor, watched", 2, 1.5f, 1},
        {"vendor, closed early", 2, 0.4f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsFixture w;
        w.ads->rewardedAdNetworkPriorityArray = {c.list};
        w.ads->rewardedAdNetworkInterval = 1;
        w.RunFor(0.3f);  // the networks load their videos by themselves
        w.ads->ShowRewardedAd();
        w.Step();
        ASSERT_TRUE(w.AdShowing());
        // 1.5 s runs past the end of the 1 s video, while 0.4 s closes it in the middle.
        w.RunFor(c.closeAfter);
        w.CloseAd();
        // Leaves time for a completion reported after closing, so that a late payment would be
        // caught too.
        w.RunFor(0.2f);
        EXPECT_EQ(w.rewardsPaid, c.paid);
        if (c.paid) {
            w.ads->GiveRewardToUser();
            EXPECT_EQ(w.rewardsPaid, 1) << "a late second report of the same video pays nothing more";
        }
    }
}

// The first report comes before any request and pays nothing. The request then allows one payment,
// although code 1 has no adapter and no video plays, and the first report after it uses that
// payment up.
TEST(Adapters, ACompletionWithoutARewardedRequestPaysNothing) {
    AdsFixture w;
    w.ads->GiveRewardToUser();
    EXPECT_EQ(w.rewardsPaid, 0);
    w.ads->rewardedAdNetworkPriorityArray = {1};
    w.ads->ShowRewardedAd();
    w.ads->GiveRewardToUser();
    w.ads->GiveRewardToUser();
    EXPECT_EQ(w.rewardsPaid, 1) << "twice reported, paid once";
}

TEST(Adapters, AVendorInterstitialThatIsNotReadyFallsBackToTheMediationNetwork) {
    AdsFixture w(AdsFixture::Quick(), With([](adsdk::NetworkSettings& s) { s.fill = false; }));
    w.ads->interstitialAdNetworkPriorityArray = {2, 3};
    w.ads->interstitialAdNetworkInterval = 2;
    // Loaded by name because the list starts with the vendor's code 2, and the fallback needs a
    // mediation interstitial that is ready.
    w.ads->LoadIronsourceInterstitialAd();
    w.RunFor(0.3f);
    w.ads->ShowInterstitialAd();
    w.Step();
    EXPECT_TRUE(w.AdShowing()) << "the mediation network's interstitial";
    EXPECT_EQ(w.Logged("Interstitial ad not ready at the moment! Showing ironsourceAds!"), 1);
    EXPECT_EQ(w.ads->interstitialAdNetworkIndex, 0);
    // If the fallback counted as a request of its own, the count would reach the interval of 2,
    // and the index would move to 1.
    EXPECT_EQ(w.ads->adInterstitialShownCount, 1) << "counted at the vendor's position";
}

// An unready vendor video sends the request back to the start of the list. The restart must happen
// no more than once, or a list that begins with the vendor would go round without end.
TEST(Adapters, AVendorVideoThatIsNotReadyRestartsTheRewardedCycleOnce) {
    struct Case {
        const char* name;
        std::vector<float> list;
        bool mediationFills;
        Choices expected;
        bool shows;
        std::int32_t count;  // interval 5
    };
    // In the first case the request starts at index 1 on the vendor, restarts at index 0 and finds
    // code 3. In the second it starts and restarts on the same code 2, then gives up. The two
    // requests count 2 of the interval of 5, so the count alone does not move the index.
    const Case cases[] = {
        {"the restart reaches the mediation network", {3, 2}, true, {"platform", "ironsource"}, true, 2},
        {"the restart meets the same unready video", {2, 3}, false, {"platform", "platform"}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Neither lambda captures anything, so both branches convert to the one function pointer
        // type that With takes. The empty one keeps the quick settings.
        AdsFixture w(With(c.mediationFills ? [](adsdk::NetworkSettings&) {}
                                           : [](adsdk::NetworkSettings& s) { s.fill = false; }),
                     With([](adsdk::NetworkSettings& s) { s.fill = false; }));
        w.ads->rewardedAdNetworkPriorityArray = c.list;
        w.ads->rewardedAdNetworkInterval = 5;
        // Puts the index on the vendor's code 2 in whichever place the list has it.
        w.ads->rewardedAdNetworkIndex = c.list[0] == 2 ? 0 : 1;
        w.RunFor(0.3f);
        w.ads->ShowRewardedAd();
        w.Step();
        EXPECT_EQ(w.Choices(), c.expected);
        EXPECT_EQ(w.AdShowing(), c.shows);
        EXPECT_EQ(w.ads->adRewardedShownCount, c.count) << "the restarted request and the first both count";
        EXPECT_EQ(w.ads->rewardedAdNetworkIndex, 0);
    }
}

// The kind of the latest request decides whether a completion pays. The interstitial request uses
// code 1, which opens no ad over the running video, so the video still reaches its end within the
// 1.5 s and its report finds no rewarded request to pay for.
TEST(Adapters, AVendorVideoFinishedAfterAnInterstitialRequestPaysNothing) {
    AdsFixture w;
    w.ads->rewardedAdNetworkPriorityArray = {2};
    w.ads->interstitialAdNetworkPriorityArray = {1};
    w.RunFor(0.3f);
    w.ads->ShowRewardedAd();
    w.Step();
    ASSERT_TRUE(w.AdShowing());
    w.ads->ShowInterstitialAd();  // a page opens meanwhile and asks for an interstitial
    w.RunFor(1.5f);
    w.CloseAd();
    w.RunFor(0.2f);
    EXPECT_EQ(w.rewardsPaid, 0);
}

}  // namespace
