// Loading the gameplay scenes in a running game (every layout, the fifteen vehicles, the run's
// screens, then the run's start: the chosen level or theme and vehicle woken into the physics
// world), and one frame of a level run once it is under way, also with one finger holding the
// on-screen gas while another circles the wheel. The target for a load is 300 ms.
// The scene left behind is an empty one, whose teardown is not timed; a gameplay run starts
// with the second frame of its load.
#include <benchmark/benchmark.h>

#include <cmath>

#include "SceneLoadFixture.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "gameplay/InGameManager.h"
#include "pages/ModeSelectManager.h"
#include "progress/GameEnumsManager.h"
#include "vehicle/VehicleSettings.h"

namespace {

using bench::Game;
using bench::kEmpty;
using bench::kFrame;
using bench::Load;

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

engine::Vec2 OnScreen(const char* name) {
    engine::GameObject& go = *engine::GameObject::Find(name);
    engine::Canvas* canvas = go.GetComponentInParent<engine::Canvas>();
    return canvas->CanvasToScreen(go.GetComponent<engine::RectTransform>()->canvasRect().center());
}

void BM_LevelRunFrameTwoFingers(benchmark::State& state) {
    engine::Engine& engine = Game();
    vehicle::VehicleSettings::SetControlType(vehicle::ControlType::OnScreen);
    vehicle::VehicleSettings::SetWheelSteering(true);
    game::ModeSelectManager::modetype = game::ModeType::Levels;
    Load(engine, "Ingame_Levels");
    game::InGameManager::instance->totalTime = 1e9f;
    for (int i = 0; i < 120; ++i) engine.Frame(kFrame);
    const engine::Vec2 gas = OnScreen("GasBtn"), wheel = OnScreen("SteeringWheel");
    engine::InputState& input = engine.input();
    input.SetTouch(1, gas, true);
    input.SetTouch(2, wheel + engine::Vec2{0, -60}, true);
    float degrees = -90;
    for (auto _ : state) {
        // To and fro between the top and the right of the rim, a degree a frame.
        degrees = degrees >= 0 ? -180 : degrees + 1;
        const float r = std::abs(degrees + 90) * engine::kDegToRad;
        input.SetTouch(2, wheel + engine::Vec2{60 * std::sin(r), -60 * std::cos(r)}, true);
        engine.Frame(kFrame);
        input.BeginFrame();
    }
    input.SetTouch(1, gas, false);
    input.SetTouch(2, wheel, false);
    vehicle::VehicleSettings::SetControlType(vehicle::ControlType::KeyboardGamepad);
}

}  // namespace

BENCHMARK(BM_LoadIngameLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadIngameFreeRoam)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelRunFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelRunFrameTwoFingers)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
