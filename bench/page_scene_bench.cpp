// Loading each menu page's scene in a running game, as a player moving between pages does: the
// build and the first two frames (its components' creation and start). The target is 150 ms a
// page. The scene left behind is an empty one, whose teardown is not timed.
#include <benchmark/benchmark.h>

#include "SceneLoadFixture.h"
#include "engine/World.h"

namespace {

using bench::Game;
using bench::kEmpty;
using bench::Load;

void BM_LoadPage(benchmark::State& state, const char* name) {
    engine::Engine& engine = Game();
    for (auto _ : state) {
        state.PauseTiming();
        Load(engine, kEmpty);
        state.ResumeTiming();
        Load(engine, name);
    }
    state.counters["objects"] = static_cast<double>(engine.world().activeScene().objectCount());
}

}  // namespace

BENCHMARK_CAPTURE(BM_LoadPage, MenuScene, "MenuScene")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadPage, ModeSelection, "ModeSelection")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadPage, LevelSelection, "LevelSelection")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadPage, MenuSample, "MenuSample")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadPage, LevelSelectionSample, "LevelSelectionSample")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadPage, InGameSample, "InGameSample")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadPage, LevelCompleteSample, "LevelCompleteSample")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadPage, LevelFailSample, "LevelFailSample")->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
