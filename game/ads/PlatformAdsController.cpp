/*
 * Registers three placements with the vendor's network, shows them on request and turns finished
 * ads into rewards. Start must run first: it finds the mediator, defines the placements,
 * initialises the network and begins listening. Show requests test readiness and otherwise hand
 * control back to the mediator, while OnAdFinish asks the mediator which kind of ad was last
 * requested before it reports a completed video.
 */
#include "ads/PlatformAdsController.h"

#include "adsdk/VendorAdNetwork.h"
#include "ads/AdsController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {

using engine::Log;

const engine::MethodTable& PlatformAdsController::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("ShowBannerAd", &PlatformAdsController::ShowBannerAd),
        engine::Method("HideBanner", &PlatformAdsController::HideBanner),
        engine::Method("DestroyBanner", &PlatformAdsController::DestroyBanner),
    }};
    return table;
}

void PlatformAdsController::Start() {
    if (engine::GameObject* mediator = engine::GameObject::Find(AdsController::kObjectName)) {
        adscntrl = mediator->GetComponent<AdsController>();
    }
    // Taken over before Initialize below, which needs the final id.
    if (AdsController::instance) gameId = AdsController::instance->platform_adUnitId;
    auto& network = adsdk::VendorAdNetwork::Get();
    // The placements the service's dashboard would hold for this game.
    network.DefinePlacement(interstitialPlacementID, adsdk::AdKind::Interstitial);
    network.DefinePlacement(rewardedPlacementId, adsdk::AdKind::Rewarded);
    network.DefinePlacement(bannerPlacementId, adsdk::AdKind::Banner);
    network.Initialize(gameId, true);
    // Listening begins once adscntrl has been looked up, since OnAdFinish depends on it to decide
    // about the reward.
    network.AddListener(*this);
    listening_ = true;
}

// The flag is set at the end of Start, so an adapter destroyed before it started does not remove a
// listener it never added.
void PlatformAdsController::OnDestroy() {
    if (listening_) adsdk::VendorAdNetwork::Get().RemoveListener(*this);
}

void PlatformAdsController::ShowInterstitialAd() {
    auto& network = adsdk::VendorAdNetwork::Get();
    if (network.IsReady(interstitialPlacementID)) {
        network.Show(interstitialPlacementID);
        return;
    }
    if (adscntrl) adscntrl->ShowIronsourceInterstitialAd();
    Log::Info("Interstitial ad not ready at the moment! Showing ironsourceAds!");
}

// Unlike the interstitial path, this one names no replacement network; the choice goes back to the
// mediator's rewarded cycle.
void PlatformAdsController::ShowRewardedAd() {
    auto& network = adsdk::VendorAdNetwork::Get();
    if (network.IsReady(rewardedPlacementId)) {
        network.Show(rewardedPlacementId);
        return;
    }
    Log::Info("Rewarded video is not ready at the moment! Please try again later!");
    if (adscntrl) adscntrl->SetToAdmobRewardedForcefully();
}

// The placement id is ignored. After a rewarded request isShowingInterstitial is false, so
// Finished pays; after an interstitial request it is true, so the same result pays nothing.
// Skipped and Failed never pay.
void PlatformAdsController::OnAdFinish(const std::string&, adsdk::ShowResult result) {
    switch (result) {
    case adsdk::ShowResult::Failed:
        Log::Warning("The ad did not finish due to an error.");
        break;
    case adsdk::ShowResult::Finished:
        if (adscntrl && !adscntrl->isShowingInterstitial) OnVideoComplete();
        break;
    case adsdk::ShowResult::Skipped:
        break;
    }
}

void PlatformAdsController::OnAdError(const std::string& message) { Log::Info("Error here: ", message); }

void PlatformAdsController::OnAdStart(const std::string&) {
    Log::Info("Optional actions to take when the end-users triggers an ad");
}

// Nothing is remembered here, because the show methods ask IsReady at each request.
void PlatformAdsController::OnAdReady(const std::string&) {}

void PlatformAdsController::OnVideoComplete() {
    if (adscntrl) adscntrl->GiveRewardToUser();
}

void PlatformAdsController::ShowBannerAd() {
    auto& network = adsdk::VendorAdNetwork::Get();
    if (network.IsInitialized()) network.ShowBanner(bannerPlacementId);
}

// The argument separates the two calls: false hides the banner, true in DestroyBanner destroys it.
void PlatformAdsController::HideBanner() { adsdk::VendorAdNetwork::Get().HideBanner(false); }

void PlatformAdsController::DestroyBanner() { adsdk::VendorAdNetwork::Get().HideBanner(true); }

}  // namespace game
