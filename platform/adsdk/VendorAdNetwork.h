// The simulated ad service of the engine's vendor: the surface its adapter uses. Initialise
// with a game id; every placement the game has defined (what the service's dashboard would
// hold) then loads by itself, and again after each show. Is-ready, show and the banner work
// by placement id; listeners hear ready, error, start and finish (VendorAdListener), always
// on a later frame than the call or tap that caused them.
//
// Its settings (fill, load delay, failing loads, close delay, video length) are one set per
// kind of ad, as for the mediation network; ads are house ads from SetHouseAds.
//
//   auto& network = adsdk::VendorAdNetwork::Get();
//   network.DefinePlacement("Rewarded_Android", adsdk::AdKind::Rewarded);
//   network.Initialize(gameId, /*testMode=*/true);
//   network.AddListener(*this);
//   if (network.IsReady("Rewarded_Android")) network.Show("Rewarded_Android");
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "adsdk/AdTypes.h"
#include "adsdk/AdUnit.h"
#include "adsdk/DeliveryQueue.h"
#include "adsdk/HouseAd.h"
#include "adsdk/NetworkSettings.h"
#include "adsdk/VendorAdListener.h"
#include "engine/EngineSystem.h"

namespace adsdk {

class VendorAdNetwork : public engine::EngineSystem {
public:
    VendorAdNetwork();
    // The engine's one vendor network, made on first use.
    static VendorAdNetwork& Get();

    void Configure(const NetworkSettings& settings);  // every kind of ad
    void Configure(AdKind kind, const NetworkSettings& settings);
    const NetworkSettings& settings(AdKind kind) const;
    void SetHouseAds(std::vector<HouseAd> ads);
    // A placement and the kind of ad it serves. Defined after initialising, it loads at once.
    void DefinePlacement(const std::string& placementId, AdKind kind);

    // An empty game id is refused with an error notification.
    void Initialize(const std::string& gameId, bool testMode);
    bool IsInitialized() const { return initialised_; }
    bool IsReady(const std::string& placementId) const;
    // Shows the placement's ad; a show that cannot happen reports an error and finishes Failed.
    void Show(const std::string& placementId);

    void AddListener(VendorAdListener& listener);
    void RemoveListener(VendorAdListener& listener);

    // The banner sits at the bottom edge. Nothing happens before initialising.
    void ShowBanner(const std::string& placementId);
    // Hidden but kept, the banner comes back at once on the next ShowBanner; destroyed, it loads again.
    void HideBanner(bool destroy = false);

    void FrameStart() override { queue_.RunDue(); }
    int order() const override { return 10; }  // after the pointer events of the frame

private:
    struct Placement {
        AdKind kind;
        AdUnit unit;
    };
    struct Listening {
        VendorAdListener* listener;
        std::weak_ptr<char> alive;
    };

    template <typename Fn> void Notify(Fn fn);
    template <typename Fn> void NotifyLater(Fn fn);
    void Fail(const std::string& placementId, const std::string& message);
    void Load(const std::string& placementId);
    void PresentBanner();

    DeliveryQueue queue_;
    std::array<NetworkSettings, kAdKindCount> settings_{};
    HouseAdRotation houseAds_;
    std::map<std::string, Placement> placements_;
    std::vector<Listening> listeners_;
    std::string bannerPlacement_;
    HouseAd bannerAd_;
    bool bannerLoaded_ = false;
    bool bannerWanted_ = false;
    bool initialised_ = false;
    bool testMode_ = false;
};

}  // namespace adsdk
