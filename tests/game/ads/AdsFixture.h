// A fresh engine with the mediator and its adapters on their object, both simulated networks
// configured before they start, a count of the rewards paid, and the mediator's log.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "Harness.h"
#include "ads/AdsController.h"
#include "adsdk/AdScreen.h"
#include "adsdk/MediationNetwork.h"
#include "adsdk/VendorAdNetwork.h"
#include "engine/Log.h"

namespace adstest {

struct AdsFixture {
    harness::Harness h{harness::EngineOnly()};
    engine::LogCapture log;
    adsdk::MediationNetwork& mediation = adsdk::MediationNetwork::Get();
    adsdk::VendorAdNetwork& vendor = adsdk::VendorAdNetwork::Get();
    game::AdsController* ads = nullptr;
    int rewardsPaid = 0;

    explicit AdsFixture(const adsdk::NetworkSettings& mediationSettings = Quick(),
                        const adsdk::NetworkSettings& vendorSettings = Quick(), std::string xmlLink = "") {
        mediation.Configure(mediationSettings);
        vendor.Configure(vendorSettings);
        auto& go = engine::GameObject::Create(game::AdsController::kObjectName);
        go.SetActive(false);
        ads = &go.AddComponent<game::AdsController>();
        ads->xmlLink = std::move(xmlLink);
        ads->ironsource_adUnitID = "app-key";
        ads->platform_adUnitId = "game-id";
        ads->rewardedVideoCompleted = [this] { ++rewardsPaid; };
        go.SetActive(true);
        Step(2);  // the adapters start and initialise their networks
    }

    static adsdk::NetworkSettings Quick() {
        adsdk::NetworkSettings settings;
        settings.loadDelaySeconds = 0.1f;
        settings.closeDelaySeconds = 0;
        settings.videoSeconds = 1;
        return settings;
    }

    void Step(int frames = 1) { h.Step(frames); }
    void RunFor(float seconds) { Step(static_cast<int>(std::ceil(seconds / harness::Harness::kFrame - 1e-3f))); }
    // Steps frames until `done`, on real time too: a download completes on a worker thread.
    template <typename Done> bool StepUntil(Done done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Step();
        }
        return true;
    }
    bool LoggedStart(const std::string& prefix) const {
        for (const auto& entry : log.Entries()) {
            if (entry.message.starts_with(prefix)) return true;
        }
        return false;
    }
    bool AdShowing() { return adsdk::AdScreen::Get().showing(); }
    void CloseAd() {
        h.Press(adsdk::AdScreen::kCloseButtonName);
        Step(2);
    }
    int Logged(const std::string& text) const {
        int n = 0;
        for (const auto& entry : log.Entries()) n += entry.message == text;
        return n;
    }
    // The mediator's choice of network for each show request, in order, from its log.
    std::vector<std::string> Choices() const {
        std::vector<std::string> out;
        for (const auto& entry : log.Entries()) {
            const std::string& m = entry.message;
            if (m == "Show admob Interstitial now" || m == "show admob rewarded ad") out.push_back("admob");
            if (m == "Show platform Interstitial now" || m == "show platform rewarded ad") out.push_back("platform");
            if (m == "Show ironsource Interstitial now" || m == "show ironsource rewarded ad") out.push_back("ironsource");
        }
        return out;
    }
};

}  // namespace adstest
