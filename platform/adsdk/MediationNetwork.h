// The simulated mediation network: the surface of a mediation SDK as the game's adapter uses
// it. Init with an app key; interstitials load on request and are taken by a show; rewarded
// videos load by themselves after init and again after each show; a banner loads and shows at
// the top or bottom edge. Every answer arrives as an event on a later frame (MediationEvents),
// never inside the call that caused it.
//
// How it behaves comes from its settings, one set per kind of ad (fill, load delay, failing
// loads, close delay, video length); tests and the command line set them. Ads are house ads
// from SetHouseAds, shown by AdScreen.
//
//   auto& network = adsdk::MediationNetwork::Get();
//   network.events.interstitialReady.Subscribe(*this, [this] { ... });
//   network.Init(appKey);
//   network.LoadInterstitial();   // later: interstitialReady, or interstitialLoadFailed
#pragma once

#include <array>
#include <string>
#include <vector>

#include "adsdk/AdTypes.h"
#include "adsdk/AdUnit.h"
#include "adsdk/DeliveryQueue.h"
#include "adsdk/HouseAd.h"
#include "adsdk/MediationEvents.h"
#include "adsdk/NetworkSettings.h"
#include "engine/EngineSystem.h"

namespace adsdk {

class MediationNetwork : public engine::EngineSystem {
public:
    MediationNetwork();
    // The engine's one mediation network, made on first use.
    static MediationNetwork& Get();

    MediationEvents events;

    void Configure(const NetworkSettings& settings);  // every kind of ad
    void Configure(AdKind kind, const NetworkSettings& settings);
    const NetworkSettings& settings(AdKind kind) const;
    void SetHouseAds(std::vector<HouseAd> ads);
    void SetRewardPlacement(RewardPlacement placement) { placement_ = std::move(placement); }

    // An empty app key is refused (logged); the network then serves nothing.
    void Init(const std::string& appKey);
    bool initialised() const { return initialised_; }
    // Logs whether the network is set up to serve.
    void ValidateIntegration() const;

    void LoadInterstitial();
    bool IsInterstitialReady() const { return interstitial_.ready(); }
    void ShowInterstitial();

    bool IsRewardedVideoAvailable() const { return rewarded_.ready(); }
    void ShowRewardedVideo();

    // A banner of the standard size at `position`; a new load replaces the banner shown.
    void LoadBanner(BannerPosition position);
    void HideBanner();

    void FrameStart() override { queue_.RunDue(); }
    int order() const override { return 10; }  // after the pointer events of the frame

private:
    template <typename... Args, typename... Values>
    void Later(AdEvent<Args...>& event, Values... values) {
        queue_.Schedule(0, [&event, values...] { event.Raise(values...); });
    }
    void LoadRewarded();
    bool CanShow(AdEvent<AdError>& showFailed);

    DeliveryQueue queue_;
    std::array<NetworkSettings, kAdKindCount> settings_{};
    HouseAdRotation houseAds_;
    RewardPlacement placement_;
    AdUnit interstitial_;
    AdUnit rewarded_;
    AdUnit banner_;
    BannerPosition bannerPosition_ = BannerPosition::Top;
    bool bannerWanted_ = false;
    bool initialised_ = false;
};

}  // namespace adsdk
