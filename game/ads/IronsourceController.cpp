/*
 * Passes show, load and banner requests to the mediation network and listens to its events while
 * the component is enabled. Subscribe stores an undo step for each handler, and Unsubscribe runs
 * those steps on disable. Start finds the mediator and copies the app key before InitializeAds
 * hands that key to the network. Only the rewarded event leads further than the log: it goes
 * through OnVideoComplete to the mediator's GiveRewardToUser.
 */
#include "ads/IronsourceController.h"

#include "adsdk/MediationNetwork.h"
#include "ads/AdsController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace game {
namespace {

using engine::Log;

// Used only in the log line of InitializeAds; it is not passed to the network.
constexpr const char* kEngineVersion = "Rampline engine 1";

// Joins code and text for the failure handlers: code 7 with the text "no fill" reads "code 7, no
// fill".
std::string Described(const adsdk::AdError& error) {
    return "code " + std::to_string(error.code) + ", " + error.description;
}

}  // namespace

const engine::MethodTable& IronsourceController::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("InitializeAds", &IronsourceController::InitializeAds),
        engine::Method("ShowBanner", &IronsourceController::ShowBanner),
        engine::Method("HideBanner", &IronsourceController::HideBanner),
    }};
    return table;
}

void IronsourceController::OnEnable() { Subscribe(); }

// Handlers leave with the disable, so enabling again never hears an event twice.
void IronsourceController::OnDisable() { Unsubscribe(); }

void IronsourceController::Subscribe() {
    auto& events = adsdk::MediationNetwork::Get().events;
    // Pairs a subscription with its undo step, so a handler added through keep is also dropped by
    // Unsubscribe. The step holds the event by reference and the id by value, so the network's
    // events object must outlive the list.
    auto keep = [this](auto& event, auto handler) {
        const int id = event.Subscribe(*this, std::move(handler));
        unsubscribe_.push_back([&event, id] { event.Unsubscribe(id); });
    };
    keep(events.rewardedVideoOpened, [] { Log::Info("I got RewardedVideoAdOpenedEvent"); });
    keep(events.rewardedVideoClosed, [] { Log::Info("I got RewardedVideoAdClosedEvent"); });
    keep(events.rewardedVideoAvailabilityChanged,
         [](bool available) { Log::Info("I got RewardedVideoAvailabilityChangedEvent, value = ", available); });
    keep(events.rewardedVideoStarted, [] { Log::Info("I got RewardedVideoAdStartedEvent"); });
    keep(events.rewardedVideoEnded, [] { Log::Info("I got RewardedVideoAdEndedEvent"); });
    // The reward hangs on this event alone; closed and ended are just logged. Amount and name go
    // to the log but no further, because GiveRewardToUser takes no arguments.
    keep(events.rewardedVideoRewarded, [this](const adsdk::RewardPlacement& placement) {
        Log::Info("I got RewardedVideoAdRewardedEvent, amount = ", placement.rewardAmount, " name = ",
                  placement.rewardName);
        OnVideoComplete();
    });
    keep(events.rewardedVideoShowFailed,
         [](const adsdk::AdError& error) { Log::Info("I got RewardedVideoAdShowFailedEvent, ", Described(error)); });
    keep(events.rewardedVideoClicked, [](const adsdk::RewardPlacement& placement) {
        Log::Info("I got RewardedVideoAdClickedEvent, name = ", placement.rewardName);
    });
    keep(events.interstitialReady, [] { Log::Info("I got InterstitialAdReadyEvent"); });
    keep(events.interstitialLoadFailed,
         [](const adsdk::AdError& error) { Log::Info("I got InterstitialAdLoadFailedEvent, ", Described(error)); });
    keep(events.interstitialShowSucceeded, [] { Log::Info("I got InterstitialAdShowSucceededEvent"); });
    keep(events.interstitialShowFailed,
         [](const adsdk::AdError& error) { Log::Info("I got InterstitialAdShowFailedEvent, ", Described(error)); });
    keep(events.interstitialClicked, [] { Log::Info("I got InterstitialAdClickedEvent"); });
    keep(events.interstitialOpened, [] { Log::Info("I got InterstitialAdOpenedEvent"); });
    keep(events.interstitialClosed, [] { Log::Info("I got InterstitialAdClosedEvent"); });
    keep(events.bannerLoaded, [] { Log::Info("I got BannerAdLoadedEvent"); });
    keep(events.bannerLoadFailed,
         [](const adsdk::AdError& error) { Log::Info("I got BannerAdLoadFailedEvent, ", Described(error)); });
    keep(events.bannerClicked, [] { Log::Info("I got BannerAdClickedEvent"); });
    keep(events.bannerScreenPresented, [] { Log::Info("I got BannerAdScreenPresentedEvent"); });
    keep(events.bannerScreenDismissed, [] { Log::Info("I got BannerAdScreenDismissedEvent"); });
    keep(events.bannerLeftApplication, [] { Log::Info("I got BannerAdLeftApplicationEvent"); });
}

// Clearing the list after its steps have run makes a second call do nothing and lets the next
// Subscribe start from an empty list.
void IronsourceController::Unsubscribe() {
    for (auto& leave : unsubscribe_) leave();
    unsubscribe_.clear();
}

void IronsourceController::Start() {
    if (engine::GameObject* mediator = engine::GameObject::Find(AdsController::kObjectName)) {
        adscntrl = mediator->GetComponent<AdsController>();
    }
    // Has to come before InitializeAds, which passes adUnitID to Init. With no mediator instance,
    // the key keeps the value the component already had.
    if (AdsController::instance) adUnitID = AdsController::instance->ironsource_adUnitID;
    InitializeAds();
}

void IronsourceController::InitializeAds() {
    auto& network = adsdk::MediationNetwork::Get();
    Log::Info("Mediation adapter: validating the integration");
    network.ValidateIntegration();
    Log::Info("Mediation adapter: engine version ", kEngineVersion);
    Log::Info("Mediation adapter: initialising with the app key");
    network.Init(adUnitID);
}

// Readiness is asked at the moment of the request. An interstitial that is not ready is neither
// queued nor loaded here; loading is the separate LoadInterstitial call.
void IronsourceController::ShowInterstitial() {
    auto& network = adsdk::MediationNetwork::Get();
    if (network.IsInterstitialReady()) {
        network.ShowInterstitial();
    } else {
        Log::Info("Mediation adapter: the interstitial is not ready");
    }
}

// Works like ShowInterstitial, but this adapter has no load call for rewarded videos: it just asks
// whether one is available.
void IronsourceController::ShowRewarded() {
    auto& network = adsdk::MediationNetwork::Get();
    if (network.IsRewardedVideoAvailable()) {
        network.ShowRewardedVideo();
    } else {
        Log::Info("Mediation adapter: no rewarded video is available");
    }
}

void IronsourceController::LoadInterstitial() { adsdk::MediationNetwork::Get().LoadInterstitial(); }

// Asking for the load is the whole request: no separate show call follows, and the position is
// fixed to the top.
void IronsourceController::ShowBanner() { adsdk::MediationNetwork::Get().LoadBanner(adsdk::BannerPosition::Top); }

void IronsourceController::HideBanner() { adsdk::MediationNetwork::Get().HideBanner(); }

// Without a mediator found in Start, the completed video is dropped silently.
void IronsourceController::OnVideoComplete() {
    if (adscntrl) adscntrl->GiveRewardToUser();
}

}  // namespace game
