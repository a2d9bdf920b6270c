// What a reward costs the frame it is taken in: a daily-bonus check and claim (two
// transactions), and a rewarded video's payout (one), on the real preferences store.
#include <benchmark/benchmark.h>

#include <chrono>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "rewards/DailyBonusController.h"
#include "rewards/RewardedAds.h"

namespace {

// The toasts' log lines are left out: the store's transactions are what is measured.
void Quiet() { engine::Log::SetMinimumLevel(engine::LogLevel::Warning); }

void BM_DailyBonusCheckAndClaim(benchmark::State& state) {
    Quiet();
    harness::Harness h;
    h.LoadScene("RewardsLineup");
    h.Step();
    game::DailyBonusController& bonus = *game::DailyBonusController::myScript;
    for (auto _ : state) {
        h.AdvanceClock(std::chrono::hours{24});
        benchmark::DoNotOptimize(bonus.CheckDailyBonus());
        bonus.CollecctBonus();
    }
}
BENCHMARK(BM_DailyBonusCheckAndClaim);

void BM_RewardedVideoPayout(benchmark::State& state) {
    Quiet();
    harness::Harness h;
    h.LoadScene("Splash");
    auto& ads = engine::GameObject::Create("Video").AddComponent<game::RewardedAds>();
    for (auto _ : state) {
        ads.ShowRewardedAds();
        game::RewardedAds::DeliverCompletedVideo();
    }
}
BENCHMARK(BM_RewardedVideoPayout);

}  // namespace

BENCHMARK_MAIN();
