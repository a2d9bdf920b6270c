// A fresh engine with both simulated networks, a listener object that writes everything the
// game would hear into one journal, and taps at screen points through the real pointer path.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Harness.h"
#include "adsdk/AdScreen.h"
#include "adsdk/MediationNetwork.h"
#include "adsdk/VendorAdNetwork.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace adstest {

// The tests spell these names out in the journal lines they expect, such as "vendor start video",
// so a change here has to be made there too.
inline constexpr const char* kVideo = "video";            // the vendor's interstitial placement
inline constexpr const char* kRewardedVideo = "rewardedVideo";
inline constexpr const char* kBanner = "banner";

// Gives the words that expected lines end with. There is no default case, so a compiler that
// checks switches can point out a new result; a value outside the three gives "?".
inline const char* ResultName(adsdk::ShowResult result) {
    switch (result) {
        case adsdk::ShowResult::Failed: return "Failed";
        case adsdk::ShowResult::Skipped: return "Skipped";
        case adsdk::ShowResult::Finished: return "Finished";
    }
    return "?";
}

// Turns both networks' callbacks into text: the vendor's through the overrides, mediation's
// through subscriptions, all ending in Write. The tests can therefore compare order across the two
// networks in a single list.
class Listener : public engine::Component, public adsdk::VendorAdListener {
public:
    // Not owned, and null until AdsWorld sets it. Write uses it unchecked, so it must be set
    // before any event can arrive.
    std::vector<std::string>* journal = nullptr;

    void OnAdReady(const std::string& id) override { Write("vendor ready " + id); }
    void OnAdError(const std::string& message) override { Write("vendor error " + message); }
    void OnAdStart(const std::string& id) override { Write("vendor start " + id); }
    void OnAdFinish(const std::string& id, adsdk::ShowResult result) override {
        Write("vendor finish " + id + " " + ResultName(result));
    }
    void Write(std::string line) { journal->push_back(std::move(line)); }

    // Every mediation event, each as one line.
    void SubscribeToMediation(adsdk::MediationEvents& e) {
        // Builds handlers for events without data. The text is captured by copy because the
        // parameter is gone once the factory returns, long before the event fires.
        auto line = [this](std::string text) { return [this, text] { Write(text); }; };
        // The same for failures, with the error code added: code 4 on a refused interstitial reads
        // "interstitial show failed 4".
        auto error = [this](std::string text) {
            return [this, text](const adsdk::AdError& err) { Write(text + " " + std::to_string(err.code)); };
        };
        e.rewardedVideoAvailabilityChanged.Subscribe(*this, [this](const bool& available) {
            Write(available ? "availability true" : "availability false");
        });
        // Passing *this ties each subscription to this component, so events that fire after it is
        // destroyed skip it.
        e.rewardedVideoOpened.Subscribe(*this, line("rewarded opened"));
        e.rewardedVideoStarted.Subscribe(*this, line("rewarded started"));
        e.rewardedVideoEnded.Subscribe(*this, line("rewarded ended"));
        // The amount comes before the name, so 5 and "Coins" read "rewarded 5 Coins".
        e.rewardedVideoRewarded.Subscribe(*this, [this](const adsdk::RewardPlacement& p) {
            Write("rewarded " + std::to_string(p.rewardAmount) + " " + p.rewardName);
        });
        e.rewardedVideoClosed.Subscribe(*this, line("rewarded closed"));
        e.rewardedVideoShowFailed.Subscribe(*this, error("rewarded show failed"));
        e.rewardedVideoClicked.Subscribe(*this, [this](const adsdk::RewardPlacement&) { Write("rewarded clicked"); });
        e.interstitialReady.Subscribe(*this, line("interstitial ready"));
        e.interstitialLoadFailed.Subscribe(*this, error("interstitial load failed"));
        e.interstitialOpened.Subscribe(*this, line("interstitial opened"));
        e.interstitialShowSucceeded.Subscribe(*this, line("interstitial show succeeded"));
        e.interstitialShowFailed.Subscribe(*this, error("interstitial show failed"));
        e.interstitialClicked.Subscribe(*this, line("interstitial clicked"));
        e.interstitialClosed.Subscribe(*this, line("interstitial closed"));
        e.bannerLoaded.Subscribe(*this, line("banner loaded"));
        e.bannerLoadFailed.Subscribe(*this, error("banner load failed"));
        e.bannerClicked.Subscribe(*this, line("banner clicked"));
        e.bannerLeftApplication.Subscribe(*this, line("banner left application"));
    }
};

// The fixture of the ad tests. Construction wires up the listener and defines the placements but
// starts nothing, so a test can still choose its settings; Configure or ConfigureOnly comes next,
// then Start or a source's request, then stepping and reading the journal.
class AdsWorld {
public:
    // RunFor divides by this and rounds up, first taking off a thousandth of a frame so that 0.5 s
    // stays 30 frames even if the float division lands just above 30. RunFor(0) steps no frame.
    static constexpr float kFrame = harness::Harness::kFrame;

    // Declared first because members are initialised in order: the engine has to be up before the
    // Get() calls below.
    harness::Harness h{harness::EngineOnly()};
    adsdk::MediationNetwork& mediation = adsdk::MediationNetwork::Get();
    adsdk::VendorAdNetwork& vendor = adsdk::VendorAdNetwork::Get();
    adsdk::AdScreen& screen = adsdk::AdScreen::Get();
    std::vector<std::string> journal;
    // Belongs to its game object, not to this class; a test may destroy it.
    Listener* listener = nullptr;

    AdsWorld() {
        auto& go = engine::GameObject::Create("AdListener");
        listener = &go.AddComponent<Listener>();
        // Set before subscribing, so no event can find the journal pointer null.
        listener->journal = &journal;
        listener->SubscribeToMediation(mediation.events);
        vendor.AddListener(*listener);
        // All three names exist before Initialize, so in an uninitialised world a show of one
        // fails for that reason and not as an unknown placement.
        vendor.DefinePlacement(kVideo, adsdk::AdKind::Interstitial);
        vendor.DefinePlacement(kRewardedVideo, adsdk::AdKind::Rewarded);
        vendor.DefinePlacement(kBanner, adsdk::AdKind::Banner);
    }

    // Both networks, every kind of ad, with the same settings.
    void Configure(const adsdk::NetworkSettings& settings) {
        mediation.Configure(settings);
        vendor.Configure(settings);
    }
    // Only `kind` as given; the other kinds of both networks have nothing to give, which the
    // networks that load by themselves keep quiet about.
    void ConfigureOnly(adsdk::AdKind kind, const adsdk::NetworkSettings& settings) {
        adsdk::NetworkSettings empty;
        empty.fill = false;
        Configure(empty);
        // Has to follow Configure(empty), which covers every kind and would wipe out these
        // settings if it came last.
        mediation.Configure(kind, settings);
        vendor.Configure(kind, settings);
    }
    // Sets off the loads of the kinds that load by themselves. Mediation interstitials and banners
    // still need their own Load call.
    void Start() {
        mediation.Init("app-key");
        vendor.Initialize("game-id", true);
    }

    void Step(int frames = 1) { h.Step(frames); }
    // Whole frames covering `seconds`.
    void RunFor(float seconds) { Step(static_cast<int>(std::ceil(seconds / kFrame - 1e-3f))); }

    bool Has(const std::string& line) const { return Count(line) > 0; }
    // Matches whole lines, so "rewarded closed" is not found by asking for "rewarded".
    int Count(const std::string& line) const {
        return static_cast<int>(std::count(journal.begin(), journal.end(), line));
    }

    // A tap through the pointer, as a player's finger or mouse gives it.
    void Tap(engine::Vec2 screenPoint) {
        auto& input = h.engine().input();
        input.pointerPosition = screenPoint;
        input.SetPointerButton(0, true);
        // The press needs a frame of its own for the engine to see it before the release. A tap
        // thus costs two frames, which counts in tests that time a countdown.
        Step();
        input.SetPointerButton(0, false);
        Step();
    }
    // The centre of an active element on screen; fails the test when there is none.
    engine::Vec2 CentreOf(const std::string& name) {
        engine::GameObject* go = h.Find(name);
        EXPECT_NE(go, nullptr) << name << " is not shown";
        // EXPECT_NE records the failure but does not leave the function, so a missing element
        // gives a point off the screen, where the tap should hit nothing.
        if (!go) return {-1, -1};
        auto* canvas = go->GetComponentInParent<engine::Canvas>();
        // The rectangle is in canvas units, so its centre goes through the canvas to become the
        // screen point that the pointer uses.
        return canvas->CanvasToScreen(go->GetComponent<engine::RectTransform>()->canvasRect().center());
    }
    void TapOn(const std::string& name) { Tap(CentreOf(name)); }
};

// One kind of ad of one network, driven the way its adapter would.
struct AdSource {
    const char* name;
    adsdk::AdKind kind;
    // Initialises the network itself, so it is run on a world that has not been started.
    std::function<void(AdsWorld&)> request;  // what makes the network load
    std::function<bool(AdsWorld&)> ready;
    // Empty for the two banners, which go up as part of their request; calling it there would
    // throw std::bad_function_call.
    std::function<void(AdsWorld&)> show;
    const char* filled;   // the journal line of each answer
    // This and the other two lines may be null, meaning that the network says nothing about that
    // outcome.
    const char* noFill;
    const char* failed;
};

// Built on the first call and kept until the program ends, so references into it stay valid. Tests
// pick entries by index, so new ones belong at the end.
inline const std::vector<AdSource>& Sources() {
    // A vendor request initialises the whole network and with it every placement; it is
    // ConfigureOnly that keeps the other kinds out of the journal.
    static const std::vector<AdSource> sources{
        {"mediation interstitial", adsdk::AdKind::Interstitial,
         [](AdsWorld& w) { w.mediation.Init("app-key"); w.mediation.LoadInterstitial(); },
         [](AdsWorld& w) { return w.mediation.IsInterstitialReady(); },
         [](AdsWorld& w) { w.mediation.ShowInterstitial(); },
         "interstitial ready", "interstitial load failed 2", "interstitial load failed 3"},
        {"mediation rewarded video", adsdk::AdKind::Rewarded,
         [](AdsWorld& w) { w.mediation.Init("app-key"); },
         [](AdsWorld& w) { return w.mediation.IsRewardedVideoAvailable(); },
         [](AdsWorld& w) { w.mediation.ShowRewardedVideo(); },
         "availability true", nullptr, nullptr},
        {"mediation banner", adsdk::AdKind::Banner,
         [](AdsWorld& w) { w.mediation.Init("app-key"); w.mediation.LoadBanner(adsdk::BannerPosition::Top); },
         [](AdsWorld& w) { return w.screen.bannerShown(adsdk::BannerPosition::Top); },
         nullptr,
         "banner loaded", "banner load failed 2", "banner load failed 3"},
        {"vendor interstitial", adsdk::AdKind::Interstitial,
         [](AdsWorld& w) { w.vendor.Initialize("game-id", true); },
         [](AdsWorld& w) { return w.vendor.IsReady(kVideo); },
         [](AdsWorld& w) { w.vendor.Show(kVideo); },
         "vendor ready video", nullptr, "vendor error placement video failed to load: network error"},
        {"vendor rewarded video", adsdk::AdKind::Rewarded,
         [](AdsWorld& w) { w.vendor.Initialize("game-id", true); },
         [](AdsWorld& w) { return w.vendor.IsReady(kRewardedVideo); },
         [](AdsWorld& w) { w.vendor.Show(kRewardedVideo); },
         "vendor ready rewardedVideo", nullptr,
         "vendor error placement rewardedVideo failed to load: network error"},
        {"vendor banner", adsdk::AdKind::Banner,
         [](AdsWorld& w) { w.vendor.Initialize("game-id", true); w.vendor.ShowBanner(kBanner); },
         [](AdsWorld& w) { return w.screen.bannerShown(adsdk::BannerPosition::Bottom); },
         nullptr,
         nullptr, "vendor error banner banner: no fill", "vendor error banner banner: network error"},
    };
    return sources;
}

}  // namespace adstest
