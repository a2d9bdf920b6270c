// A lap of the proving ground by the reference driver, headless: how many times faster than
// real time it runs (the game's seconds per second of the machine's), scene build excluded.
// The target is at least 200 times.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "scenes/SceneBuilders.h"
#include "progress/SceneNames.h"
#include "vehicle/Autopilot.h"

namespace {

constexpr float kFrame = 1.0f / 60;

void BM_ProvingGroundLap(benchmark::State& state) {
    game::scenes::RegisterScenes();
    double gameSeconds = 0;
    double lapSeconds = 0;
    std::unique_ptr<engine::Engine> engine;
    for (auto _ : state) {
        state.PauseTiming();
        engine.reset();  // the last lap's, torn down outside the timing
        engine = std::make_unique<engine::Engine>(engine::EngineConfig::Ephemeral());
        engine::SceneManager::LoadScene(game::scenes::kProvingGround);
        engine->Frame(kFrame);
        vehicle::Autopilot* pilot = vehicle::HandToAutopilot(*engine::GameObject::FindWithTag("Player"));
        state.ResumeTiming();
        int frames = 0;
        while (pilot->lapsFinished() == 0 && frames < 60 * 600) {
            engine->Frame(kFrame);
            ++frames;
        }
        gameSeconds += frames * static_cast<double>(kFrame);
        lapSeconds = pilot->lastLapSeconds();
    }
    engine.reset();
    state.counters["lap_s"] = lapSeconds;
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_ProvingGroundLap)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
