/*
 * Simulates an ad network by joining three ad units, a delivery queue and the shared ad screen. A
 * load goes through its unit, whose answer comes back from the queue and is raised as an event. A
 * show first passes CanShow, then takes the loaded ad, presents it and queues its events. Rewarded
 * videos keep themselves stocked: Init starts the first load, a failed load schedules another, and
 * closing a video starts the next.
 */
#include "adsdk/MediationNetwork.h"

#include "adsdk/AdScreen.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace adsdk {
namespace {

AdError ErrorFor(AdUnit::Answer answer, AdKind kind) {
    if (answer == AdUnit::Answer::NoFill) {
        return {AdError::kNoFill, std::string("no fill: no ") + KindName(kind) + " to give"};
    }
    return {AdError::kNetworkError, std::string("the ") + KindName(kind) + " failed to load: network error"};
}

}  // namespace

MediationNetwork::MediationNetwork() {
    // Made now rather than mid-frame, when a show from an event handler would first need it.
    AdScreen::Get();
}

MediationNetwork& MediationNetwork::Get() { return engine::Engine::Get().System<MediationNetwork>(); }

// Overwrites the settings of every kind, so a call for a single kind must come after this one to
// last.
void MediationNetwork::Configure(const NetworkSettings& settings) { settings_.fill(settings); }

void MediationNetwork::Configure(AdKind kind, const NetworkSettings& settings) {
    settings_[static_cast<std::size_t>(kind)] = settings;
}

const NetworkSettings& MediationNetwork::settings(AdKind kind) const {
    return settings_[static_cast<std::size_t>(kind)];
}

void MediationNetwork::SetHouseAds(std::vector<HouseAd> ads) { houseAds_.Set(std::move(ads)); }

void MediationNetwork::Init(const std::string& appKey) {
    // A second init is ignored whatever its key, while one refused for an empty key can be tried
    // again.
    if (initialised_) return;
    if (appKey.empty()) {
        engine::Log::Error("Mediation network: init without an app key; no ads will be served");
        return;
    }
    initialised_ = true;
    engine::Log::Info("Mediation network: initialised");
    LoadRewarded();
}

void MediationNetwork::ValidateIntegration() const {
    engine::Log::Info(initialised_ ? "Mediation network: integration valid (simulated network, initialised)"
                                   : "Mediation network: integration valid (simulated network, not yet initialised)");
}

void MediationNetwork::LoadRewarded() {
    rewarded_.Load(queue_, settings(AdKind::Rewarded), [this](AdUnit::Answer answer) {
        if (answer == AdUnit::Answer::Filled) {
            // This already runs from the queue on a later frame, so the event is raised directly
            // instead of through Later.
            events.rewardedVideoAvailabilityChanged.Raise(true);
            return;
        }
        engine::Log::Info("Mediation network: ", ErrorFor(answer, AdKind::Rewarded).description);
        // Repeats until a load is filled. The settings are read again for each attempt, so
        // changing them takes effect on the next retry.
        queue_.Schedule(settings(AdKind::Rewarded).retryDelaySeconds, [this] { LoadRewarded(); });
    });
}

void MediationNetwork::LoadInterstitial() {
    if (!initialised_) {
        Later(events.interstitialLoadFailed, AdError{AdError::kNotInitialised, "the network is not initialised"});
        return;
    }
    // A ready ad is announced again, so a caller that loads twice still gets its answer.
    if (interstitial_.ready()) {
        Later(events.interstitialReady);
        return;
    }
    // While a load is on its way the unit refuses another, and the one pending answer serves both
    // requests.
    interstitial_.Load(queue_, settings(AdKind::Interstitial), [this](AdUnit::Answer answer) {
        if (answer == AdUnit::Answer::Filled) {
            events.interstitialReady.Raise();
        } else {
            events.interstitialLoadFailed.Raise(ErrorFor(answer, AdKind::Interstitial));
        }
    });
}

// Queues the reason on the caller's own failure event when it returns false, so callers just
// return.
bool MediationNetwork::CanShow(AdEvent<AdError>& showFailed) {
    if (!initialised_) {
        Later(showFailed, AdError{AdError::kNotInitialised, "the network is not initialised"});
        return false;
    }
    if (AdScreen::Get().showing()) {
        Later(showFailed, AdError{AdError::kAnotherAdShowing, "another ad is showing"});
        return false;
    }
    return true;
}

void MediationNetwork::ShowInterstitial() {
    if (!CanShow(events.interstitialShowFailed)) return;
    // Taken only after CanShow has passed, so a show refused because another ad is up leaves the
    // loaded ad in place.
    if (!interstitial_.Take()) {
        Later(events.interstitialShowFailed, AdError{AdError::kNotReady, "no interstitial is loaded"});
        return;
    }
    AdPresentation show;
    show.kind = AdKind::Interstitial;
    show.ad = houseAds_.Next();
    show.closeDelaySeconds = settings(AdKind::Interstitial).closeDelaySeconds;
    show.onInstall = [this] { Later(events.interstitialClicked); };
    show.onClosed = [this](bool) { Later(events.interstitialClosed); };
    AdScreen::Get().Present(std::move(show));
    // Events queued with no delay in the same frame share a due time, so they arrive in the order
    // of these calls.
    Later(events.interstitialOpened);
    Later(events.interstitialShowSucceeded);
}

void MediationNetwork::ShowRewardedVideo() {
    if (!CanShow(events.rewardedVideoShowFailed)) return;
    if (!rewarded_.Take()) {
        Later(events.rewardedVideoShowFailed, AdError{AdError::kNotReady, "no rewarded video is available"});
        return;
    }
    const NetworkSettings& rules = settings(AdKind::Rewarded);
    AdPresentation show;
    show.kind = AdKind::Rewarded;
    show.ad = houseAds_.Next();
    show.closeDelaySeconds = rules.closeDelaySeconds;
    show.videoSeconds = rules.videoSeconds;
    show.onInstall = [this] { Later(events.rewardedVideoClicked, placement_); };
    show.onVideoEnd = [this] {
        Later(events.rewardedVideoEnded);
        Later(events.rewardedVideoRewarded, placement_);
    };
    // The watched flag is ignored because the reward is queued by onVideoEnd; closing early simply
    // never queues it. The unit was emptied by Take, so the new load is accepted.
    show.onClosed = [this](bool) {
        Later(events.rewardedVideoClosed);
        LoadRewarded();
    };
    AdScreen::Get().Present(std::move(show));
    Later(events.rewardedVideoAvailabilityChanged, false);
    Later(events.rewardedVideoOpened);
    Later(events.rewardedVideoStarted);
}

void MediationNetwork::LoadBanner(BannerPosition position) {
    if (!initialised_) {
        Later(events.bannerLoadFailed, AdError{AdError::kNotInitialised, "the network is not initialised"});
        return;
    }
    // Written even if a banner load is already running. Asking for Top and then Bottom before the
    // answer gives one banner, at the bottom.
    bannerPosition_ = position;
    bannerWanted_ = true;
    banner_.Load(queue_, settings(AdKind::Banner), [this](AdUnit::Answer answer) {
        if (answer != AdUnit::Answer::Filled) {
            events.bannerLoadFailed.Raise(ErrorFor(answer, AdKind::Banner));
            return;
        }
        // Empties the unit at once, since a unit left ready would refuse the next LoadBanner.
        banner_.Take();
        // HideBanner was called during the load: the ad is dropped without an event and without
        // using up a turn of the house ads.
        if (!bannerWanted_) return;
        AdScreen& screen = AdScreen::Get();
        // Both edges are cleared because ShowBanner replaces only the banner at its own edge, and
        // the previous one may sit at the other.
        screen.HideBanner(BannerPosition::Top);
        screen.HideBanner(BannerPosition::Bottom);
        screen.ShowBanner(bannerPosition_, houseAds_.Next(), [this] {
            Later(events.bannerClicked);
            Later(events.bannerLeftApplication);
        });
        events.bannerLoaded.Raise();
    });
}

void MediationNetwork::HideBanner() {
    bannerWanted_ = false;
    AdScreen::Get().HideBanner(bannerPosition_);
}

}  // namespace adsdk
