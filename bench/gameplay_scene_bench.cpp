// Loading the gameplay scenes in a running game (every layout, the fifteen vehicles, the run's
// screens, then the run's start: the chosen level or theme and vehicle woken into the physics
// world), and one frame of a level run once it is under way. The target for a load is 300 ms.
// The scene left behind is an empty one, whose teardown is not timed. One engine serves the
// whole program, as in the game: the vehicle package keeps its spawn listeners in statics,
// which an engine torn down without disabling its objects would leave behind.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "gameplay/InGameManager.h"
#include "pages/ModeSelectManager.h"
#include "progress/GameEnumsManager.h"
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
    engine.Frame(kFrame);  // a gameplay run starts here
}

void LoadScene(benchmark::State& state, const char* name, game::ModeType mode) {
    engine::Engine& engine = Game();
    for (auto _ : state) {
        state.PauseTiming();
        Load(engine, kEmpty);
        game::ModeSelectManager::modetype = mode;
        game::GameEnumsManager::currentLevelNumber = 1;
        state.ResumeTiming();
        Load(engine, name);
    }
    state.counters["objects"] = engine.world().activeScene().objectCount();
}

void BM_LoadIngameLevels(benchmark::State& state) { LoadScene(state, "Ingame_Levels", game::ModeType::Levels); }
void BM_LoadIngameFreeRoam(benchmark::State& state) { LoadScene(state, "Ingame_FreeRoam", game::ModeType::freeRoam); }

void BM_LevelRunFrame(benchmark::State& state) {
    engine::Engine& engine = Game();
    game::ModeSelectManager::modetype = game::ModeType::Levels;
    Load(engine, "Ingame_Levels");
    game::InGameManager::instance->totalTime = 1e9f;  // the bench outlasts the level's clock
    for (int i = 0; i < 120; ++i) engine.Frame(kFrame);
    for (auto _ : state) engine.Frame(kFrame);
    state.counters["objects"] = engine.world().activeScene().objectCount();
}

}  // namespace

BENCHMARK(BM_LoadIngameLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadIngameFreeRoam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelRunFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
