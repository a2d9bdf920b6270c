// Animated figures: the cost of a frame with townspeople strolling, each posed by its Animator.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "art/CrowdFigures.h"
#include "art/CrowdStroll.h"

namespace {

void BM_FrameWithStrollingTownspeople(benchmark::State& state) {
    engine::Engine engine(engine::EngineConfig::Ephemeral());
    engine::Scene& scene = engine::World::Current().activeScene();
    const auto count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        engine::GameObject& walker = game::art::BuildTownsperson(scene, i);
        const float z = static_cast<float>(i);
        walker.transform().SetPosition({0, 0, z});
        auto& stroll = walker.AddComponent<game::CrowdStroll>();
        stroll.from = {-20, 0, z};
        stroll.to = {20, 0, z};
        stroll.speed = 1 + static_cast<float>(i % 4);  // walking, and blending into a run
    }
    engine.Frame(1.0f / 60);  // Start everything once
    for (auto _ : state) engine.Frame(1.0f / 60);
    state.counters["figures"] = count;
}

}  // namespace

BENCHMARK(BM_FrameWithStrollingTownspeople)->Arg(12)->Arg(100)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
