// The adapter of the engine vendor's ad network (network code 2): initialises it with the
// mediator's game id in test mode, shows its placements, and listens to its notifications. An
// interstitial that is not ready goes to the mediation network instead; a rewarded video that
// is not ready restarts the mediator's rewarded cycle. A finished ad pays only when the
// mediator's last request was for a rewarded video. Added by AdsController to its own object.
#pragma once

#include <string>

#include "adsdk/VendorAdListener.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class AdsController;

class PlatformAdsController : public engine::Component, public adsdk::VendorAdListener {
public:
    std::string gameId;  // replaced by the mediator's platform_adUnitId when the adapter starts
    std::string interstitialPlacementID = "Interstitial_Android";
    std::string rewardedPlacementId = "Rewarded_Android";
    std::string bannerPlacementId = "Banner_Android";
    engine::Handle<AdsController> adscntrl;

    void ShowInterstitialAd();
    void ShowRewardedAd();
    void ShowBannerAd();
    void HideBanner();
    void DestroyBanner();
    void OnVideoComplete();

    void OnAdReady(const std::string& placementId) override;
    void OnAdError(const std::string& message) override;
    void OnAdStart(const std::string& placementId) override;
    void OnAdFinish(const std::string& placementId, adsdk::ShowResult result) override;

    const engine::MethodTable& Methods() const override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool listening_ = false;
};

}  // namespace game
