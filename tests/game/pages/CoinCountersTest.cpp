// Every coin counter on screen shows the stored balance after any kind of reward, whichever
// page or popup paid it and whether or not the payer knew of the counter.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "pages/ModeSelectManager.h"
#include "progress/GameEnumsManager.h"
#include "remoteconfig/Gameconfigs.h"
#include "rewards/DailyBonusController.h"
#include "rewards/RewardedAds.h"
#include "ui/CoinCounter.h"

namespace {

using game::GameEnumsManager;

// One way to be paid: the name for the failure trace, the page to stand on, and the action that
// pays once that page is up.
struct Reward {
    const char* what;
    const char* scene;
    std::function<void(harness::Harness&)> pay;
};

TEST(CoinCounters, EveryCounterOnScreenShowsTheBalanceAfterEveryKindOfReward) {
    const Reward rewards[] = {
        {"the level-complete double-coins video", "LevelComplete",
         [](harness::Harness& h) {
             // The press only asks for the video; the reward comes when the completed video is
             // delivered. A failed ASSERT leaves just this lambda, so the checks after it still
             // run.
             ASSERT_TRUE(h.Press("FourTimesScoreBtn"));
             game::RewardedAds::DeliverCompletedVideo();
         }},
        {"the menu's free-coins video", "MenuScene",
         [](harness::Harness& h) {
             ASSERT_TRUE(h.Press("FreeCoinsBtn"));
             game::RewardedAds::DeliverCompletedVideo();
         }},
        {"the daily bonus", "MenuScene",
         [](harness::Harness& h) {
             ASSERT_TRUE(game::DailyBonusController::myScript->CheckDailyBonus());
             h.RunFor(0.5);
             game::DailyBonusController::myScript->CollecctBonus();
         }},
        {"coins a popup adds over the mode page", "ModeSelection",
         [](harness::Harness&) { game::Gameconfigs::AddCoinsInPages(250); }},
        {"coins stored by anything else", "LevelSelection",
         [](harness::Harness&) { GameEnumsManager::AddCoins(40); }},
    };
    for (const Reward& r : rewards) {
        SCOPED_TRACE(r.what);
        // A new harness for each reward keeps the popups, bonus state and coins of one case out of
        // the next.
        harness::Harness h;
        GameEnumsManager::SetTotalCoins(1000);
        game::ModeSelectManager::modetype = game::ModeType::Levels;
        GameEnumsManager::currentLevelNumber = 3;
        h.LoadScene(r.scene);
        h.RunFor(1.5);
        const auto counters = engine::GameObject::FindObjectsOfType<game::CoinCounter>();
        // Without a counter the loop below would check nothing and pass.
        ASSERT_FALSE(counters.empty());
        r.pay(h);
        // The counters get one frame to take up the new balance.
        h.Step();
        // The expected text comes from the store, not from a fixed amount, so changing the size of
        // a reward does not break this test. The check against 1000 makes sure that something was
        // paid, as unchanged counters would otherwise agree with an unchanged balance.
        const int balance = GameEnumsManager::TotalCoins();
        EXPECT_GT(balance, 1000) << "the reward paid";
        // The counters are looked up again because paying may open or close a popup, which would
        // leave the first list out of date.
        for (game::CoinCounter* counter : engine::GameObject::FindObjectsOfType<game::CoinCounter>()) {
            EXPECT_EQ(counter->gameObject().GetComponent<engine::Text>()->text, std::to_string(balance))
                << counter->gameObject().name();
        }
    }
}

}  // namespace
