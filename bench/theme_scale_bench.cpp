// How a free-roam theme's frame grows with its content (see ThemeScaleScene.h): a frame is the
// engine's step (walkers, animation, physics) and the renderer's reading of the scene on the CPU.
// The target: sixteen times the content within three times the plain theme's time.
#include <benchmark/benchmark.h>

#include "Harness.h"
#include "ThemeScaleScene.h"
#include "engine/scene3d/MeshRenderer.h"
#include "render/SceneFrame.h"

namespace {

void BM_ThemeFrame(benchmark::State& state) {
    harness::Harness h{harness::EngineOnly()};
    const int copies = static_cast<int>(state.range(0));
    themescale::BuildScaleScene(copies);
    h.Step(10);
    render::SceneFrame frame;
    for (auto _ : state) {
        h.Step();
        render::CollectScene(1280, 720, frame);
        benchmark::DoNotOptimize(frame.groups.data());
    }
    state.counters["objects"] = engine::World::Current().activeScene().objectCount();
    std::size_t drawn = 0;
    for (const render::MeshGroup& group : frame.groups) drawn += group.instances.size();
    state.counters["drawn"] = static_cast<double>(drawn);
    std::size_t meshes = 0;
    for (auto* mesh : engine::World::Current().Running<engine::MeshRenderer>()) meshes += mesh != nullptr;
    state.counters["meshes"] = static_cast<double>(meshes);
}
BENCHMARK(BM_ThemeFrame)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
BENCHMARK_MAIN();
