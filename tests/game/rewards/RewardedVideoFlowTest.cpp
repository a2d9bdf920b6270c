// A rewarded video from the page's button through the ad mediator and a simulated network to
// the payout, in the game as it starts from the splash.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Harness.h"
#include "ads/AdsController.h"
#include "adsdk/AdScreen.h"
#include "adsdk/MediationNetwork.h"
#include "engine/Prefs.h"
#include "progress/GameEnumsManager.h"
#include "remoteconfig/Gameconfigs.h"
#include "rewards/RewardedAds.h"

namespace {

TEST(RewardedVideoFlow, AVideoWatchedToTheEndPaysThePagesRewardOnce) {
    harness::Harness h;
    engine::Prefs::SetString("useragreement", "true");
    engine::Prefs::SetString("welcomeBonus", "true");
    h.LoadScene("Splash");
    ASSERT_TRUE(h.RunUntilScene("MenuScene", 2));
    ASSERT_TRUE(game::AdsController::instance);
    // The ad order arrives from a worker thread, on real time.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (game::AdsController::instance->rewardedAdNetworkPriorityArray.empty() &&
           std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        h.Step();
    }
    h.RunFor(1);  // the mediation network loads its first video
    ASSERT_EQ(game::AdsController::instance->rewardedAdNetworkPriorityArray, (std::vector<float>{3, 2}));
    adsdk::NetworkSettings quick;
    quick.videoSeconds = 2;
    quick.closeDelaySeconds = 0;
    adsdk::MediationNetwork::Get().Configure(quick);

    auto& page = engine::GameObject::Create("FreeCoinsBtn").AddComponent<game::RewardedAds>();
    page.rewardtype = game::RewardType::coins;
    page.videoRewardCoins = 100;
    h.Step();
    page.ShowRewardedAds();
    h.Step();
    ASSERT_TRUE(adsdk::AdScreen::Get().showing());
    h.RunFor(2.5);
    EXPECT_TRUE(h.Press(adsdk::AdScreen::kCloseButtonName));
    h.RunFor(0.5);
    EXPECT_EQ(game::GameEnumsManager::TotalCoins(), 100);
    EXPECT_EQ(h.toasts(), (std::vector<std::string>{"100 Coins added Successfully."}));

    game::AdsController::instance->GiveRewardToUser();  // the same completion reported again
    h.Step();
    EXPECT_EQ(game::GameEnumsManager::TotalCoins(), 100);
    EXPECT_EQ(game::AdsController::instance->rewardedAdNetworkIndex, 1) << "interval 1: the vendor's turn next";
}

}  // namespace
