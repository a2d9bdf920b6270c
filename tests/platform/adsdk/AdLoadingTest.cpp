// Loading: what each network answers for each kind of ad under each fill setting, when the
// answer comes (on real time, never inside the call), and how readiness follows shows.
#include "AdsWorld.h"

#include "engine/Time.h"

namespace {

using adstest::AdsWorld;
using adstest::Sources;

// Runs eighteen combinations, six sources by three settings, each in a new AdsWorld so that its
// journal holds only what that one request caused.
TEST(AdLoading, EachNetworkAndKindAnswersFillNoFillAndFailureAsItsSdkWould) {
    struct Setting {
        const char* name;
        adsdk::NetworkSettings settings;
        bool ready;
        // Points at the AdSource member that holds the expected line, so one row serves all six
        // sources: in the "no fill" row, source.*setting.line reads noFill.
        const char* adstest::AdSource::*line;
    };
    adsdk::NetworkSettings fill, noFill, failing;
    noFill.fill = false;
    failing.failLoads = true;
    const Setting settings[] = {
        {"fill", fill, true, &adstest::AdSource::filled},
        {"no fill", noFill, false, &adstest::AdSource::noFill},
        {"failing loads", failing, false, &adstest::AdSource::failed},
    };
    for (const auto& source : Sources()) {
        for (const auto& setting : settings) {
            SCOPED_TRACE(std::string(source.name) + ", " + setting.name);
            AdsWorld w;
            w.ConfigureOnly(source.kind, setting.settings);
            source.request(w);
            w.RunFor(setting.settings.loadDelaySeconds);
            EXPECT_EQ(source.ready(w), setting.ready);
            const char* line = source.*setting.line;
            // A null line means the network keeps this outcome to itself, as mediation rewarded
            // video does on a miss, and then the journal must stay empty. Either way the whole
            // journal is checked, so a stray line from another kind of ad fails too.
            if (line) {
                EXPECT_EQ(w.journal, std::vector<std::string>{line});
            } else {
                // The message is evaluated only when the check fails, which means the journal has
                // a line, so front() is not called on an empty vector.
                EXPECT_TRUE(w.journal.empty()) << w.journal.front();
            }
        }
    }
}

TEST(AdLoading, TheAnswerWaitsOutItsDelayOnRealTimeWhileTheGameIsPaused) {
    // Ads count real time: an adapter may pause the game (time scale 0) while it waits.
    struct Case {
        // Index into Sources(), whose order these cases depend on: 0 and 1 are mediation
        // interstitial and rewarded video, 3 and 4 the same kinds of the vendor. The banners, 2
        // and 5, are left out.
        std::size_t source;
        float delay;
        int answerFrame;  // the answer arrives in this frame after the request, not before
    };
    // At 60 frames a second 0.5 s is 30 frames and 0.25 s is 15. A delay of 0 still gives frame 1,
    // because an answer may not come inside the request.
    const Case cases[] = {{0, 0.0f, 1}, {0, 0.5f, 30}, {1, 2.0f, 120}, {3, 0.5f, 30}, {4, 0.25f, 15}};
    for (const Case& c : cases) {
        const auto& source = Sources()[c.source];
        SCOPED_TRACE(std::string(source.name) + " after " + std::to_string(c.delay) + " s");
        AdsWorld w;
        adsdk::NetworkSettings settings;
        settings.loadDelaySeconds = c.delay;
        w.ConfigureOnly(source.kind, settings);
        // Paused before the request, so the whole wait passes at time scale 0; a delay counted on
        // scaled time would not run out.
        engine::Time::SetTimeScale(0);
        source.request(w);
        EXPECT_TRUE(w.journal.empty()) << "answered inside the request";
        EXPECT_FALSE(source.ready(w));
        // Stops one frame short of the answer: 29 quiet frames for 0.5 s, then the 30th must bring
        // it. With a delay of 0 this asks for no frames.
        w.Step(c.answerFrame - 1);
        EXPECT_TRUE(w.journal.empty());
        EXPECT_FALSE(source.ready(w));
        w.Step();
        EXPECT_EQ(w.journal, std::vector<std::string>{source.filled});
        EXPECT_TRUE(source.ready(w));
        EXPECT_EQ(engine::Time::timeScale(), 0) << "the network leaves the game's time scale alone";
    }
}

TEST(AdLoading, AShowTakesTheAdAndSelfLoadingKindsReloadAfterTheClose) {
    struct Case {
        std::size_t source;
        // False only for the mediation interstitial, which needs another LoadInterstitial for each
        // ad.
        bool reloadsByItself;
    };
    const Case cases[] = {{0, false}, {1, true}, {3, true}, {4, true}};
    for (const Case& c : cases) {
        const auto& source = Sources()[c.source];
        SCOPED_TRACE(source.name);
        AdsWorld w;
        adsdk::NetworkSettings settings;
        // Lets the close button appear at once, so the tap below needs no countdown.
        settings.closeDelaySeconds = 0;
        w.ConfigureOnly(source.kind, settings);
        source.request(w);
        w.RunFor(settings.loadDelaySeconds);
        ASSERT_TRUE(source.ready(w));
        source.show(w);
        EXPECT_FALSE(source.ready(w)) << "the shown ad is taken at once";
        w.Step();
        w.TapOn(adsdk::AdScreen::kCloseButtonName);
        ASSERT_FALSE(w.screen.showing());
        // The extra 0.1 s, six frames, leaves room for the reload to start after the tap, since a
        // close is told on a later frame.
        w.RunFor(settings.loadDelaySeconds + 0.1f);
        EXPECT_EQ(source.ready(w), c.reloadsByItself);
        // Two fills are the first load and the reload; a count of one proves that the interstitial
        // stayed unloaded.
        EXPECT_EQ(w.Count(source.filled), c.reloadsByItself ? 2 : 1);
    }
}

TEST(AdLoading, TheMediationRewardedVideoTellsItsAvailabilityAsItChanges) {
    AdsWorld w;
    adsdk::NetworkSettings settings;
    settings.closeDelaySeconds = 0;
    w.Configure(settings);
    w.mediation.Init("app-key");
    w.RunFor(0.5f);
    w.mediation.ShowRewardedVideo();
    w.Step();
    w.TapOn(adsdk::AdScreen::kCloseButtonName);
    w.RunFor(0.5f);
    // The opened, started and closed lines share the journal, so only the availability lines are
    // picked out, in the order they were heard.
    const std::vector<std::string> availability = [&] {
        std::vector<std::string> lines;
        for (const auto& line : w.journal) {
            if (line.starts_with("availability")) lines.push_back(line);
        }
        return lines;
    }();
    EXPECT_EQ(availability, (std::vector<std::string>{"availability true", "availability false", "availability true"}));
}

TEST(AdLoading, ANetworkThatLoadsByItselfTriesAgainAfterAMiss) {
    AdsWorld w;
    adsdk::NetworkSettings settings;
    settings.fill = false;
    settings.retryDelaySeconds = 5;
    w.Configure(settings);
    w.Start();
    w.RunFor(1);
    EXPECT_FALSE(w.mediation.IsRewardedVideoAvailable());
    EXPECT_FALSE(w.vendor.IsReady(adstest::kRewardedVideo));
    // Switched over while both networks wait to retry. The new settings must reach networks that
    // are already started, as neither Init nor Initialize is called again.
    settings.fill = true;
    w.Configure(settings);
    w.RunFor(5);
    EXPECT_TRUE(w.mediation.IsRewardedVideoAvailable());
    EXPECT_TRUE(w.vendor.IsReady(adstest::kRewardedVideo));
    EXPECT_TRUE(w.vendor.IsReady(adstest::kVideo));
}

TEST(AdLoading, ShowsThatCannotHappenFailOnALaterFrameAndKeepAReadyAd) {
    struct Case {
        const char* name;
        std::function<void(AdsWorld&)> show;
        std::vector<std::string> heard;
    };
    const Case cases[] = {
        {"mediation interstitial before any load", [](AdsWorld& w) { w.mediation.ShowInterstitial(); },
         {"interstitial show failed 4"}},
        {"vendor placement nobody defined", [](AdsWorld& w) { w.vendor.Show("nowhere"); },
         {"vendor error no placement \"nowhere\" for full-screen ads", "vendor finish nowhere Failed"}},
        {"vendor banner placement shown full screen", [](AdsWorld& w) { w.vendor.Show(adstest::kBanner); },
         {"vendor error no placement \"banner\" for full-screen ads", "vendor finish banner Failed"}},
        {"mediation rewarded over a vendor ad",
         [](AdsWorld& w) {
             w.vendor.Show(adstest::kVideo);
             // The refused show is asked for second yet told first. No "availability false" is
             // expected, unlike in the next case, so the rewarded video was not used up.
             w.mediation.ShowRewardedVideo();
         },
         {"rewarded show failed 5", "vendor start video"}},
        {"vendor rewarded over a mediation ad",
         [](AdsWorld& w) {
             w.mediation.ShowRewardedVideo();
             w.vendor.Show(adstest::kRewardedVideo);
         },
         {"availability false", "rewarded opened", "rewarded started", "vendor error another ad is showing",
          "vendor finish rewardedVideo Failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsWorld w;
        // Start loads the kinds that load by themselves but no mediation interstitial, which is
        // what the first case relies on.
        w.Start();
        w.RunFor(0.5f);
        w.journal.clear();
        c.show(w);
        EXPECT_TRUE(w.journal.empty()) << "answered inside the show";
        w.Step();
        EXPECT_EQ(w.journal, c.heard);
    }
    // The constructor defines the placements but initialises neither network, so "video" is a
    // known name here and the refusal is about initialisation alone.
    AdsWorld uninitialised;
    uninitialised.mediation.ShowRewardedVideo();
    uninitialised.vendor.Show(adstest::kVideo);
    uninitialised.Step();
    EXPECT_EQ(uninitialised.journal,
              (std::vector<std::string>{"rewarded show failed 1", "vendor error the ad service is not initialised",
                                        "vendor finish video Failed"}));
}

}  // namespace
