/*
 * Runs ad placements for the game: it loads them through the delivery queue, shows them on
 * AdScreen and tells listeners what happened. A full-screen placement starts loading at
 * Initialize, or when defined after it; Show takes the loaded ad, and closing that ad starts the
 * next load. Banners load on request instead and share one loaded ad across placements. Queued
 * callbacks carry the placement id and look the placement up again when they run.
 */
#include "adsdk/VendorAdNetwork.h"

#include <algorithm>

#include "adsdk/AdScreen.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "i18n/Translate.h"

namespace adsdk {

VendorAdNetwork::VendorAdNetwork() {
    // Made now rather than mid-frame, when a show from a notification would first need it.
    AdScreen::Get();
}

VendorAdNetwork& VendorAdNetwork::Get() { return engine::Engine::Get().System<VendorAdNetwork>(); }

void VendorAdNetwork::Configure(const NetworkSettings& settings) { settings_.fill(settings); }

void VendorAdNetwork::Configure(AdKind kind, const NetworkSettings& settings) {
    settings_[static_cast<std::size_t>(kind)] = settings;
}

const NetworkSettings& VendorAdNetwork::settings(AdKind kind) const {
    return settings_[static_cast<std::size_t>(kind)];
}

void VendorAdNetwork::SetHouseAds(std::vector<HouseAd> ads) { houseAds_.Set(std::move(ads)); }

// Walks a copy of the list because a callback may add or remove listeners, which would invalidate
// iteration over listeners_. A listener added during the round waits for the next notification,
// and one removed during it is skipped.
template <typename Fn>
void VendorAdNetwork::Notify(Fn fn) {
    std::erase_if(listeners_, [](const Listening& l) { return l.alive.expired(); });
    const std::vector<Listening> snapshot = listeners_;
    for (const Listening& l : snapshot) {
        const bool stillListening = std::any_of(listeners_.begin(), listeners_.end(),
                                                [&](const Listening& o) { return o.listener == l.listener; });
        // The lifetime is tested again here because an earlier callback in this round may have
        // destroyed this listener.
        if (stillListening && !l.alive.expired()) fn(*l.listener);
    }
}

// A delay of 0 still means a later frame. The listeners told are those registered when the call
// runs, not when it was queued, so fn must own whatever it uses.
template <typename Fn>
void VendorAdNetwork::NotifyLater(Fn fn) {
    queue_.Schedule(0, [this, fn = std::move(fn)] { Notify(fn); });
}

// Removing first keeps one entry per listener, so adding it twice does not notify it twice; it
// does move to the end of the order.
void VendorAdNetwork::AddListener(VendorAdListener& listener) {
    RemoveListener(listener);
    listeners_.push_back({&listener, listener.listenerLifetime().Watch()});
}

void VendorAdNetwork::RemoveListener(VendorAdListener& listener) {
    std::erase_if(listeners_, [&](const Listening& l) { return l.listener == &listener; });
}

// Defining an existing id changes its kind but keeps its unit, along with any load or ready ad. A
// new id loads at once after initialising; before that, Initialize loads it.
void VendorAdNetwork::DefinePlacement(const std::string& placementId, AdKind kind) {
    const bool added = placements_.try_emplace(placementId, Placement{kind, {}}).second;
    if (!added) placements_.at(placementId).kind = kind;
    if (added && initialised_) Load(placementId);
}

// Once this has succeeded, further calls do nothing, so the first testMode stays. An empty id
// leaves initialised_ false, and a later call with a proper id can still succeed.
void VendorAdNetwork::Initialize(const std::string& gameId, bool testMode) {
    if (initialised_) return;
    if (gameId.empty()) {
        engine::Log::Error("Vendor ad network: initialise without a game id; no ads will be served");
        NotifyLater([](VendorAdListener& l) { l.OnAdError("initialisation failed: no game id"); });
        return;
    }
    initialised_ = true;
    testMode_ = testMode;
    engine::Log::Info("Vendor ad network: initialised", testMode ? " in test mode" : "");
    for (const auto& [id, placement] : placements_) Load(id);
}

// Keeps a full-screen placement stocked: a miss schedules another Load after the retry delay. The
// id must be in placements_, as at() throws otherwise. The unit ignores a request while it is
// loading or ready, so overlapping calls do not start a second load.
void VendorAdNetwork::Load(const std::string& placementId) {
    Placement& placement = placements_.at(placementId);
    if (placement.kind == AdKind::Banner) return;  // banners load when shown
    placement.unit.Load(queue_, settings(placement.kind), [this, placementId](AdUnit::Answer answer) {
        if (answer == AdUnit::Answer::Filled) {
            Notify([&](VendorAdListener& l) { l.OnAdReady(placementId); });
            return;
        }
        // No fill is not reported to listeners, but it goes on to the same retry as a network
        // error.
        if (answer == AdUnit::Answer::Failed) {
            const std::string message = "placement " + placementId + " failed to load: network error";
            Notify([&](VendorAdListener& l) { l.OnAdError(message); });
        }
        const Placement& missed = placements_.at(placementId);
        queue_.Schedule(settings(missed.kind).retryDelaySeconds, [this, placementId] { Load(placementId); });
    });
}

bool VendorAdNetwork::IsReady(const std::string& placementId) const {
    const auto it = placements_.find(placementId);
    return it != placements_.end() && it->second.unit.ready();
}

// A refused show gives listeners two calls in order, OnAdError and then OnAdFinish with Failed, so
// code waiting for a finish still gets one.
void VendorAdNetwork::Fail(const std::string& placementId, const std::string& message) {
    NotifyLater([placementId, message](VendorAdListener& l) {
        l.OnAdError(message);
        l.OnAdFinish(placementId, ShowResult::Failed);
    });
}

void VendorAdNetwork::Show(const std::string& placementId) {
    if (!initialised_) return Fail(placementId, "the ad service is not initialised");
    const auto it = placements_.find(placementId);
    if (it == placements_.end() || it->second.kind == AdKind::Banner) {
        return Fail(placementId, "no placement \"" + placementId + "\" for full-screen ads");
    }
    if (AdScreen::Get().showing()) return Fail(placementId, "another ad is showing");
    Placement& placement = it->second;
    // Take comes last because it empties the unit: a show refused for another reason, such as an
    // ad already up, leaves the loaded ad ready.
    if (!placement.unit.Take()) return Fail(placementId, "placement " + placementId + " is not ready");

    const NetworkSettings& rules = settings(placement.kind);
    AdPresentation show;
    show.kind = placement.kind;
    show.ad = houseAds_.Next();
    show.badge = testMode_ ? i18n::N_("Test ad") : i18n::N_("Ad");
    show.closeDelaySeconds = rules.closeDelaySeconds;
    show.videoSeconds = rules.videoSeconds;
    const bool rewarded = placement.kind == AdKind::Rewarded;
    show.onClosed = [this, placementId, rewarded](bool watchedToEnd) {
        // An interstitial counts as Finished however early it is closed; a rewarded video closed
        // before its end gives Skipped.
        const ShowResult result = !rewarded || watchedToEnd ? ShowResult::Finished : ShowResult::Skipped;
        NotifyLater([placementId, result](VendorAdListener& l) { l.OnAdFinish(placementId, result); });
        Load(placementId);
    };
    AdScreen::Get().Present(std::move(show));
    // Queued as soon as the page is up, ahead of the OnAdFinish that closing it will queue.
    NotifyLater([placementId](VendorAdListener& l) { l.OnAdStart(placementId); });
}

void VendorAdNetwork::ShowBanner(const std::string& placementId) {
    if (!initialised_) {
        engine::Log::Warning("Vendor ad network: banner asked for before initialising");
        return;
    }
    const auto it = placements_.find(placementId);
    if (it == placements_.end() || it->second.kind != AdKind::Banner) {
        NotifyLater([placementId](VendorAdListener& l) { l.OnAdError("no banner placement \"" + placementId + "\""); });
        return;
    }
    bannerPlacement_ = placementId;
    bannerWanted_ = true;
    // A banner loaded earlier comes back at once with the same ad, whichever banner placement
    // asks.
    if (bannerLoaded_) return PresentBanner();
    it->second.unit.Load(queue_, settings(AdKind::Banner), [this, placementId](AdUnit::Answer answer) {
        // Unlike full-screen ads, a missed banner is not retried; the game has to call ShowBanner
        // again.
        if (answer != AdUnit::Answer::Filled) {
            const char* why = answer == AdUnit::Answer::NoFill ? ": no fill" : ": network error";
            Notify([&](VendorAdListener& l) { l.OnAdError("banner " + placementId + why); });
            return;
        }
        // Empties the unit so it can load again after a destroy; from here bannerLoaded_ and
        // bannerAd_ stand for the loaded banner.
        placements_.at(placementId).unit.Take();
        bannerLoaded_ = true;
        bannerAd_ = houseAds_.Next();
        // If the banner was hidden while loading, the ad is kept for the next ShowBanner.
        if (bannerWanted_) PresentBanner();
    });
}

void VendorAdNetwork::PresentBanner() { AdScreen::Get().ShowBanner(BannerPosition::Bottom, bannerAd_, {}); }

// Without destroy the loaded ad is kept and the next ShowBanner shows it again; with destroy the
// next one has to load.
void VendorAdNetwork::HideBanner(bool destroy) {
    bannerWanted_ = false;
    AdScreen::Get().HideBanner(BannerPosition::Bottom);
    if (destroy) bannerLoaded_ = false;
}

}  // namespace adsdk
