// Frame loop overhead: 10,000 active components that each have a per-frame step, and the
// cost of starting the game up to its first splash frame.
#include <benchmark/benchmark.h>


#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "scenes/SceneBuilders.h"

namespace {

class Spinner : public engine::Component {
public:
    float angle = 0;

protected:
    void Update() override { angle += 1.0f; }
};

class Idle : public engine::Component {};

template <typename T>
void FrameWith(benchmark::State& state) {
    engine::Engine engine(engine::EngineConfig::Ephemeral());
    engine::Scene& scene = engine::World::Current().activeScene();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) scene.CreateObject("Object").AddComponent<T>();
    engine.Frame(1.0f / 60);  // Start everything once
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.counters["components"] = count;
}

void BM_FrameWithUpdatingComponents(benchmark::State& state) { FrameWith<Spinner>(state); }
void BM_FrameWithIdleComponents(benchmark::State& state) { FrameWith<Idle>(state); }

void BM_StartToFirstSplashFrame(benchmark::State& state) {
    game::scenes::RegisterScenes();
    for (auto _ : state) {
        engine::Engine engine(engine::EngineConfig::Ephemeral());
        engine::SceneManager::LoadScene("Splash");
        engine.Frame(1.0f / 60);
        engine.Frame(1.0f / 60);  // the splash's first frame (its Start runs here)
        benchmark::DoNotOptimize(engine.world().activeScene().objectCount());
    }
}

}  // namespace

BENCHMARK(BM_FrameWithUpdatingComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithIdleComponents)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartToFirstSplashFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
