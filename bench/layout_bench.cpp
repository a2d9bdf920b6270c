// Reading and building layouts: what the gameplay scene pays when it builds all fifteen
// levels, the shared ground and the four themes at load time.
#include <benchmark/benchmark.h>

#include <string>

#include "Harness.h"
#include "engine/World.h"
#include "layout/LayoutBuilder.h"
#include "layout/LayoutFiles.h"
#include "progress/LevelCatalog.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace {

using game::layout::LayoutFiles;

void BM_LoadLayout(benchmark::State& state, std::string name) {
    for (auto _ : state) {
        auto result = LayoutFiles::Load(name);
        benchmark::DoNotOptimize(result.layout);
    }
}
// The second argument only labels the case in the report, as BM_LoadLayout/level15; the string
// after it is what the function receives as name.
BENCHMARK_CAPTURE(BM_LoadLayout, level15, std::string("level15"));
BENCHMARK_CAPTURE(BM_LoadLayout, city1, std::string("city1"));

void BM_BuildLayout(benchmark::State& state, std::string name) {
    harness::Harness h{harness::EngineOnly()};
    // Read once, outside the loop, so that file reading stays out of the build time. The
    // dereference requires that the layout loaded.
    const auto layout = *LayoutFiles::Load(name).layout;
    for (auto _ : state) {
        auto built = game::layout::LayoutBuilder::Build(layout, engine::World::Current().activeScene());
        benchmark::DoNotOptimize(built.root);
        // Destroying the built objects and stepping the engine happen with the timer stopped, so
        // the result covers Build alone.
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
    // Level numbers start at 1, so the loop includes Count() itself.
    for (int i = 1; i <= game::LevelCatalog::Count(); ++i) names.push_back(game::LevelCatalog::FileName(i));
    for (auto _ : state) {
        std::vector<engine::GameObject*> roots;
        for (const std::string& name : names) {
            // Load runs inside the timed part here, unlike in BM_BuildLayout, so each iteration
            // pays for reading as well as building.
            roots.push_back(game::layout::LayoutBuilder::Build(*LayoutFiles::Load(name).layout,
                                                               engine::World::Current().activeScene())
                                .root);
        }
        state.PauseTiming();
        // Roots are destroyed only after the last layout is built, so all of them stand in the
        // scene together, as they would after a full load.
        for (engine::GameObject* root : roots) engine::GameObject::Destroy(root);
        h.Step();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadAndBuildEverything)->Unit(benchmark::kMillisecond);

// A headless frame (physics included) with the biggest level and the ground active and one
// body rolling along the road.
void BM_FrameWithLevelActive(benchmark::State& state) {
    harness::Harness h{harness::EngineOnly()};
    engine::Scene& scene = engine::World::Current().activeScene();
    // The explicit std::string gives both elements the same type, without which the braced list
    // could not be deduced.
    for (const std::string& name : {std::string(LayoutFiles::kBaseName), game::LevelCatalog::FileName(11)}) {
        game::layout::LayoutBuilder::Build(*LayoutFiles::Load(name).layout, scene).root->SetActive(true);
    }
    engine::GameObject& ball = scene.CreateObject("Ball");
    ball.transform().SetPosition({0, 1.5f, 5});
    ball.AddComponent<physics::SphereCollider>(0.5f);
    // The ball's centre starts at height 1.5 with radius 0.5, so its underside is at 1.0, and it
    // sets off along z at 12.
    ball.AddComponent<physics::Rigidbody>(1.0f).SetVelocity({0, 0, 12});
    // Ten steps run before timing starts, which keeps the first frames' work out of the result.
    // The ball is not put back between iterations, so the timed frames follow one continuous run.
    h.Step(10);
    for (auto _ : state) h.Step();
}
BENCHMARK(BM_FrameWithLevelActive)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
