// The ad mediator: decides which network serves each interstitial and each rewarded video.
// The ad-order document (AdOrderDocument.h), fetched once when the game starts, gives each
// kind a list of network codes and how many shows a position gets before the next one takes
// over. The two adapters on the same object do the showing; a rewarded video watched to the
// end comes back through GiveRewardToUser, which hands it to `rewardedVideoCompleted`.
//
// Lives for the whole run on an object named "AdsController" (the adapters find it by name),
// marked to survive scene loads when it wakes. Interstitial and rewarded state never touch
// each other; positions and counts live in memory only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace game {

class IronsourceController;
class PlatformAdsController;

class AdsController : public engine::Component {
public:
    static inline engine::Handle<AdsController> instance;
    static constexpr const char* kObjectName = "AdsController";

    // Settings set on the component.
    std::string xmlLink;              // full address of the ad-order document
    std::string ironsource_adUnitID;  // app key of the mediation network
    std::string platform_adUnitId;    // game id of the engine vendor's network
    // Who pays a completed rewarded video (the reward handler of the current page).
    std::function<void()> rewardedVideoCompleted;

    // From the ad-order document.
    std::string interstitialAdNetworkPriority;
    std::string rewardedAdNetworkPriority;
    std::int32_t interstitialAdNetworkInterval = 0;
    std::int32_t rewardedAdNetworkInterval = 0;
    std::vector<float> interstitialAdNetworkPriorityArray;
    std::vector<float> rewardedAdNetworkPriorityArray;

    std::int32_t interstitialAdNetworkIndex = 0;
    std::int32_t rewardedAdNetworkIndex = 0;
    std::int32_t adInterstitialShownCount = 0;
    std::int32_t adRewardedShownCount = 0;
    bool isInterstitialAdRequested = false;
    // True after an interstitial request, false after a rewarded one: tells the vendor adapter
    // whether a finished ad earns the reward.
    bool isShowingInterstitial = false;

    void ShowInterstitialAd();
    void ShowRewardedAd();
    // Pays a completed rewarded video, once per rewarded request however often it is reported.
    void GiveRewardToUser();
    void SetToAdmobRewardedForcefully();
    void SetToAdmobinterstitalForcefully();
    void RequestRewardedAdsAsPerPriority();
    void RequestInterstitialAdAsPerPriority();
    void CheckInterstitialAdNetworkCycle();
    void CheckRewardedAdNetworkCycle();

    void ShowIronsourceInterstitialAd();
    void ShowIronsourceRewardedAd();
    void LoadIronsourceInterstitialAd();
    void ShowIronsourceBannerAd();
    void HideIronsourceBannerAd();
    void ShowPlatformInterstitialAd();
    void ShowPlatformRewardedAd();
    void ShowPlatformBannerAd();

    // Reads the ad-order document's text into the fields; true when all six values were taken.
    bool ReadAdOrder(std::string_view text);

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;

private:
    engine::Routine DownloadAdOrder(float delaySeconds);
    IronsourceController* Ironsource() const;
    PlatformAdsController* Platform() const;

    bool restartingRewarded_ = false;  // a forced restart of the rewarded cycle is running
    bool rewardOwed_ = false;          // a rewarded request has not been paid yet
};

}  // namespace game
