/*
 * Picks which ad network serves each interstitial and rewarded video. A delayed download fills one
 * priority list and one interval per ad kind. Each show takes the code at the current index, hands
 * over to the adapter component on the same object, then counts the show and moves the index on
 * once the interval is reached. Interstitials and rewarded videos rotate independently, each with
 * its own list, index and count. Until a list has been read, show calls return without reaching an
 * adapter.
 */
#include "ads/AdsController.h"

#include "ads/AdOrderDocument.h"
#include "ads/IronsourceController.h"
#include "ads/PlatformAdsController.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "remoteconfig/RemoteSettings.h"
#include "web/WebRequest.h"
#include "xml/XmlDocument.h"

namespace game {
namespace {

using engine::Log;

// The code at `index`, or 0 (no network) when the list has no such entry.
int CodeAt(const std::vector<float>& list, std::int32_t index) {
    // The negative test comes first because the cast would turn -1 into a huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return 0;
    const float code = list[static_cast<std::size_t>(index)];
    for (int known : {kAdMobNetwork, kPlatformNetwork, kIronsourceNetwork}) {
        // The match is exact, so 2 gives the platform network while 2.5 or 7 falls through to 0.
        if (code == static_cast<float>(known)) return known;
    }
    return 0;
}

// Same bounds as CodeAt, but an unknown entry comes back unchanged, so the log shows 7 where
// CodeAt would report 0.
float RawCodeAt(const std::vector<float>& list, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return 0;
    return list[static_cast<std::size_t>(index)];
}

void Advance(std::int32_t& index, const std::vector<float>& list) {
    ++index;
    // With two entries the index runs 0, 1, 0. An empty list always gives 0, and an index left
    // beyond the end also returns to 0.
    if (static_cast<std::size_t>(index) >= list.size()) index = 0;
}

}  // namespace

const engine::MethodTable& AdsController::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("ShowInterstitialAd", &AdsController::ShowInterstitialAd),
        engine::Method("ShowRewardedAd", &AdsController::ShowRewardedAd),
        engine::Method("GiveRewardToUser", &AdsController::GiveRewardToUser),
        engine::Method("SetToAdmobRewardedForcefully", &AdsController::SetToAdmobRewardedForcefully),
        engine::Method("SetToAdmobinterstitalForcefully", &AdsController::SetToAdmobinterstitalForcefully),
        engine::Method("RequestRewardedAdsAsPerPriority", &AdsController::RequestRewardedAdsAsPerPriority),
        engine::Method("RequestInterstitialAdAsPerPriority", &AdsController::RequestInterstitialAdAsPerPriority),
        engine::Method("ShowIronsourceBannerAd", &AdsController::ShowIronsourceBannerAd),
        engine::Method("HideIronsourceBannerAd", &AdsController::HideIronsourceBannerAd),
        engine::Method("ShowPlatformBannerAd", &AdsController::ShowPlatformBannerAd),
    }};
    return table;
}

void AdsController::Awake() {
    instance = this;
    engine::GameObject::DontDestroyOnLoad(&gameObject());
    // The routine waits before its first request, so both adapters below are attached by the time
    // a priority request looks for them.
    StartCoroutine(DownloadAdOrder(0.1f));
    gameObject().AddComponent<IronsourceController>();
    gameObject().AddComponent<PlatformAdsController>();
}

engine::Routine AdsController::DownloadAdOrder(float delaySeconds) {
    co_await engine::WaitForSeconds(delaySeconds);
    // The saved copy is replaced only by a document of the right kind, so a broken download
    // never leaves a broken file behind.
    const web::WebResult result = co_await web::DownloadToFile(
        xmlLink, engine::Application::persistentDataPath() / kAdOrderFileName,
        [](std::string_view text) { return xml::CheckRoot(text, kAdOrderRoot); },
        RemoteSettings::Current().documentRequests);
    if (!result.ok()) {
        Log::Warning("Ad order not downloaded: ", result.error);
        co_return;
    }
    // An incomplete read has already stored the values before its stop, but makes no requests.
    // Shows can still use those values.
    if (!ReadAdOrder(result.text())) co_return;
    RequestRewardedAdsAsPerPriority();
    RequestInterstitialAdAsPerPriority();
}

bool AdsController::ReadAdOrder(std::string_view text) {
    // Seeding with the current members lets fields after a stop keep their values through the copy
    // back. The initialisers follow AdOrder's declaration order: swapping the two strings,
    // intervals or lists would still compile.
    AdOrder order{interstitialAdNetworkPriority, rewardedAdNetworkPriority, interstitialAdNetworkInterval,
                  rewardedAdNetworkInterval, interstitialAdNetworkPriorityArray, rewardedAdNetworkPriorityArray};
    const DocumentRead read = game::ReadAdOrder(text, order);
    interstitialAdNetworkPriority = order.interstitialAdNetworkPriority;
    rewardedAdNetworkPriority = order.rewardedAdNetworkPriority;
    interstitialAdNetworkInterval = order.interstitialAdNetworkInterval;
    rewardedAdNetworkInterval = order.rewardedAdNetworkInterval;
    interstitialAdNetworkPriorityArray = order.interstitialAdNetworkPriorityArray;
    rewardedAdNetworkPriorityArray = order.rewardedAdNetworkPriorityArray;
    if (read.problem) Log::Warning("Ad order read stopped: ", read.problem->Describe());
    return read.complete();
}

void AdsController::ShowInterstitialAd() {
    // Set even when the list is empty, since the test for that comes afterwards.
    isShowingInterstitial = true;
    if (interstitialAdNetworkPriorityArray.empty()) return;
    switch (CodeAt(interstitialAdNetworkPriorityArray, interstitialAdNetworkIndex)) {
    case kAdMobNetwork:
        Log::Error("Show admob Interstitial now");
        break;
    case kPlatformNetwork:
        Log::Error("Show platform Interstitial now");
        ShowPlatformInterstitialAd();
        break;
    case kIronsourceNetwork:
        Log::Error("Show ironsource Interstitial now");
        ShowIronsourceInterstitialAd();
        break;
    default:
        break;
    }
    // Runs whichever case was taken, so an entry that only logs, or an unknown code, still uses up
    // one show of the interval.
    CheckInterstitialAdNetworkCycle();
}

void AdsController::CheckInterstitialAdNetworkCycle() {
    // Cleared before the load at the end of this method, which would otherwise be refused as
    // already requested.
    isInterstitialAdRequested = false;
    ++adInterstitialShownCount;
    Log::Error("adInterstitialShownCount::", adInterstitialShownCount);
    Log::Error("interAdNetworkInterval::", interstitialAdNetworkInterval);
    // With list {3, 2} and interval 2, the first two shows use network 3. The second brings the
    // count to 2, which resets it and moves the index to 1, so the third uses network 2. An
    // interval of 0 never matches, because the count is already 1 after the first show, and the
    // index stays put.
    if (interstitialAdNetworkInterval == adInterstitialShownCount) {
        adInterstitialShownCount = 0;
        Advance(interstitialAdNetworkIndex, interstitialAdNetworkPriorityArray);
    }
    Log::Error("interstitialAdNetworkIndex::", interstitialAdNetworkIndex);
    // The mediation network shows only what it has loaded, so its next interstitial is asked
    // for as soon as its position comes up; the rotation itself is left as it is.
    if (CodeAt(interstitialAdNetworkPriorityArray, interstitialAdNetworkIndex) == kIronsourceNetwork) {
        LoadIronsourceInterstitialAd();
    }
}

void AdsController::ShowRewardedAd() {
    isShowingInterstitial = false;
    if (rewardedAdNetworkPriorityArray.empty()) return;
    // Raised before the adapter is called, so a completion delivered during that call finds the
    // request open. With an empty list nothing becomes owed.
    rewardOwed_ = true;
    switch (CodeAt(rewardedAdNetworkPriorityArray, rewardedAdNetworkIndex)) {
    case kAdMobNetwork:
        Log::Error("show admob rewarded ad");
        break;
    case kPlatformNetwork:
        Log::Error("show platform rewarded ad");
        ShowPlatformRewardedAd();
        break;
    case kIronsourceNetwork:
        Log::Error("show ironsource rewarded ad");
        ShowIronsourceRewardedAd();
        break;
    default:
        break;
    }
    CheckRewardedAdNetworkCycle();
}

void AdsController::CheckRewardedAdNetworkCycle() {
    ++adRewardedShownCount;
    Log::Error("adRewardedShownCount::", adRewardedShownCount);
    Log::Error("rewardedAdNetworkInterval::", rewardedAdNetworkInterval);
    if (rewardedAdNetworkInterval == adRewardedShownCount) {
        adRewardedShownCount = 0;
        Advance(rewardedAdNetworkIndex, rewardedAdNetworkPriorityArray);
    }
    Log::Error("rewardedAdNetworkIndex::", rewardedAdNetworkIndex);
    // Also steps past unknown codes, so the index rests on a known network before the next show if
    // the list has one.
    RequestRewardedAdsAsPerPriority();
}

void AdsController::GiveRewardToUser() {
    if (!rewardOwed_) {
        Log::Error("rewarded video completion with no rewarded request open; nothing paid");
        return;
    }
    // Lowered before the callback: if the callback opens another rewarded video, that request's
    // flag survives. A repeated completion finds it down and pays nothing.
    rewardOwed_ = false;
    if (rewardedVideoCompleted) rewardedVideoCompleted();
}

void AdsController::SetToAdmobRewardedForcefully() {
    // One restart per request: a restarted request that meets another unready video shows
    // nothing rather than restarting for ever.
    if (restartingRewarded_) return;
    // The flag covers only calls arriving while ShowRewardedAd below is still running. The restart
    // begins at the list's first entry, whichever network that is.
    restartingRewarded_ = true;
    adRewardedShownCount = 0;
    rewardedAdNetworkIndex = 0;
    ShowRewardedAd();
    restartingRewarded_ = false;
}

void AdsController::SetToAdmobinterstitalForcefully() {
    adInterstitialShownCount = 0;
    interstitialAdNetworkIndex = 0;
    ShowInterstitialAd();
}

void AdsController::RequestRewardedAdsAsPerPriority() {
    const auto& list = rewardedAdNetworkPriorityArray;
    // At most one lap, so a list with no known code ends the loop instead of spinning. With {7, 2}
    // at index 0, the 7 is skipped, the count restarts for the next network, and the second pass
    // stops at index 1.
    for (std::size_t tried = 0; tried < list.size(); ++tried) {
        Log::Error("rewarded Priority of ad network::", RawCodeAt(list, rewardedAdNetworkIndex));
        switch (CodeAt(list, rewardedAdNetworkIndex)) {
        case kAdMobNetwork:
            Log::Error("Request admob rewarded now");
            return;
        case kPlatformNetwork:
            Log::Error("Request platform rewarded now");
            return;
        case kIronsourceNetwork:
            Log::Error("Request ironsource rewarded now");
            return;
        default:
            adRewardedShownCount = 0;
            Advance(rewardedAdNetworkIndex, list);
        }
    }
}

// Walks the list as the rewarded version does, but stopping at the mediation network also starts a
// load; the other two only log.
void AdsController::RequestInterstitialAdAsPerPriority() {
    const auto& list = interstitialAdNetworkPriorityArray;
    for (std::size_t tried = 0; tried < list.size(); ++tried) {
        Log::Error("Interstitial Priority of ad network::", RawCodeAt(list, interstitialAdNetworkIndex));
        switch (CodeAt(list, interstitialAdNetworkIndex)) {
        case kAdMobNetwork:
            Log::Error("Request admob interstitial now");
            return;
        case kPlatformNetwork:
            Log::Error("Request platform interstitial now");
            return;
        case kIronsourceNetwork:
            Log::Error("Request ironsource interstitial now");
            LoadIronsourceInterstitialAd();
            return;
        default:
            adInterstitialShownCount = 0;
            Advance(interstitialAdNetworkIndex, list);
        }
    }
}

// Looked up on each call and null if the component is absent, hence the test in each caller.
IronsourceController* AdsController::Ironsource() const { return gameObject().GetComponent<IronsourceController>(); }

PlatformAdsController* AdsController::Platform() const { return gameObject().GetComponent<PlatformAdsController>(); }

void AdsController::ShowIronsourceInterstitialAd() {
    if (auto* adapter = Ironsource()) adapter->ShowInterstitial();
}

void AdsController::ShowIronsourceRewardedAd() {
    if (auto* adapter = Ironsource()) adapter->ShowRewarded();
}

void AdsController::LoadIronsourceInterstitialAd() {
    // One load per show: further requests are dropped until CheckInterstitialAdNetworkCycle lowers
    // the flag after the next show.
    if (isInterstitialAdRequested) return;
    if (auto* adapter = Ironsource()) adapter->LoadInterstitial();
    isInterstitialAdRequested = true;
}

void AdsController::ShowIronsourceBannerAd() {
    if (auto* adapter = Ironsource()) adapter->ShowBanner();
}

void AdsController::HideIronsourceBannerAd() {
    if (auto* adapter = Ironsource()) adapter->HideBanner();
}

void AdsController::ShowPlatformInterstitialAd() {
    if (auto* adapter = Platform()) adapter->ShowInterstitialAd();
}

void AdsController::ShowPlatformRewardedAd() {
    if (auto* adapter = Platform()) adapter->ShowRewardedAd();
}

void AdsController::ShowPlatformBannerAd() {}

}  // namespace game
