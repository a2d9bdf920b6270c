// Reading and building layouts: what the gameplay scene pays when it builds all fifteen
// levels, the shared ground and the four themes at load time.
#include <benchmark/benchmark.h>

#include <string>

#include "Harness.h"
#include "engine/World.h"
#include "layout/LayoutBuilder.h"
#include "layout/LayoutFiles.h"

namespace {

using game::layout::LayoutFiles;

void BM_LoadLayout(benchmark::State& state, std::string name) {
    for (auto _ : state) {
        auto result = LayoutFiles::Load(name);
        benchmark::DoNotOptimize(result.layout);
    }
}
BENCHMARK_CAPTURE(BM_LoadLayout, level15, std::string("level15"));
BENCHMARK_CAPTURE(BM_LoadLayout, city1, std::string("city1"));

void BM_BuildLayout(benchmark::State& state, std::string name) {
    harness::Harness h{harness::EngineOnly()};
    const auto layout = *LayoutFiles::Load(name).layout;
    for (auto _ : state) {
        auto built = game::layout::LayoutBuilder::Build(layout, engine::World::Current().activeScene());
        benchmark::DoNotOptimize(built.root);
        state.PauseTiming();
        engine::GameObject::Destroy(built.root);
        h.Step();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(BM_BuildLayout, level15, std::string("level15"));
BENCHMARK_CAPTURE(BM_BuildLayout, city1, std::string("city1"));

// Everything the two gameplay scenes hold: levels and ground, and the themes.
void BM_LoadAndBuildEverything(benchmark::State& state) {
    harness::Harness h{harness::EngineOnly()};
    std::vector<std::string> names{LayoutFiles::kBaseName, "city1", "city2", "snow", "desert"};
    for (int i = 1; i <= LayoutFiles::kLevelCount; ++i) names.push_back(LayoutFiles::LevelName(i));
    for (auto _ : state) {
        std::vector<engine::GameObject*> roots;
        for (const std::string& name : names) {
            roots.push_back(game::layout::LayoutBuilder::Build(*LayoutFiles::Load(name).layout,
                                                               engine::World::Current().activeScene())
                                .root);
        }
        state.PauseTiming();
        for (engine::GameObject* root : roots) engine::GameObject::Destroy(root);
        h.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAndBuildEverything)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
