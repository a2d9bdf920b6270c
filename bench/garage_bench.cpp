// Opening the rider page and the garages: from the load request to the scene's first frame
// (every build step, activation, Awake and Start, one frame of updates), each on a fresh engine.
// Target: 150 ms a page. Also the walking rider's frame in the yard.
#include <benchmark/benchmark.h>

#include "character/ThirdPersonCharacter.h"
#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "scenes/SceneBuilders.h"

namespace {

constexpr float kFrame = 1.0f / 60;
const char* const kPages[] = {"CharacterSelection", "Carselection", "CarSelection", "UpgradeSample"};

void BM_OpenPage(benchmark::State& state) {
    game::scenes::RegisterScenes();
    const char* page = kPages[state.range(0)];
    state.SetLabel(page);
    for (auto _ : state) {
        engine::Engine engine(engine::EngineConfig::Ephemeral());
        engine::SceneManager::LoadScene(page);
        engine.Frame(kFrame);  // built and activated at the end of this frame
        engine.Frame(kFrame);  // its Start and first updates
        benchmark::DoNotOptimize(engine.world().activeScene().objectCount());
    }
}

// A frame of the yard with the rider walking past the parked bikes.
void BM_YardFrameWhileWalking(benchmark::State& state) {
    game::scenes::RegisterScenes();
    engine::Engine engine(engine::EngineConfig::Ephemeral());
    engine::SceneManager::LoadScene("CarSelection");
    engine.Frame(kFrame);
    engine.Frame(kFrame);
    auto* rider = engine::GameObject::Find("MonkeyCharacter");
    auto* walker = rider ? rider->GetComponent<character::ThirdPersonCharacter>() : nullptr;
    int frame = 0;
    for (auto _ : state) {
        // Up and down the aisle.
        if (walker) walker->move = {0, (frame++ / 240) % 2 ? -1.0f : 1.0f};
        engine.Frame(kFrame);
    }
}

}  // namespace

BENCHMARK(BM_OpenPage)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YardFrameWhileWalking)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
