// Loading each menu page's scene in a running game, as a player moving between pages does: the
// build and the first two frames (its components' creation and start). The target is 150 ms a
// page. The scene left behind is an empty one, whose teardown is not timed.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "scenes/SceneBuilders.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr const char* kEmpty = "Empty";

engine::Engine& Game() {
    static engine::Engine engine(engine::EngineConfig::Ephemeral());
    static const bool registered = [] {
        game::scenes::RegisterScenes();
        engine::SceneTable::Register(kEmpty, [](engine::SceneBuild&) {});
        return true;
    }();
    (void)registered;
    return engine;
}

void Load(engine::Engine& engine, const char* name) {
    engine::SceneManager::LoadScene(name);
    engine.Frame(kFrame);
    engine.Frame(kFrame);
}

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
