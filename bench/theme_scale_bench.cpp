// How a free-roam theme's frame grows with its content: the City1 theme as it ships, and a
// layout generated from it with sixteen copies of its pieces, props and walkers on a 4 x 4 grid
// (each copy a theme's width apart), each with three more copies built and left inactive as the
// gameplay scene leaves the themes not ridden. A frame is the engine's step (walkers, animation,
// physics) and the renderer's reading of the scene on the CPU, seen from a camera above the
// first copy. The target: sixteen times the content within three times the plain theme's time.
#include <benchmark/benchmark.h>

#include <string>

#include "Harness.h"
#include "art/CrowdFigures.h"
#include "art/CrowdStroll.h"
#include "art/FigureAnimations.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"
#include "layout/LayoutBuilder.h"
#include "layout/LayoutFiles.h"
#include "render/SceneFrame.h"

namespace {

using game::layout::Layout;

// `copies` x `copies` of the theme's content, each moved by the theme's extent.
Layout Tiled(const Layout& theme, int copies) {
    Layout out = theme;
    out.pieces.clear();
    out.props.clear();
    out.characters.clear();
    for (int i = 0; i < copies; ++i) {
        for (int j = 0; j < copies; ++j) {
            const engine::Vec3 offset{theme.extent.x * static_cast<float>(i), 0, theme.extent.y * static_cast<float>(j)};
            for (auto piece : theme.pieces) {
                piece.position = piece.position + offset;
                out.pieces.push_back(piece);
            }
            for (auto prop : theme.props) {
                prop.position = prop.position + offset;
                out.props.push_back(prop);
            }
            for (auto spot : theme.characters) {
                spot.position = spot.position + offset;
                for (auto& p : spot.walkPath) p = p + offset;
                out.characters.push_back(spot);
            }
        }
    }
    out.extent = theme.extent * static_cast<float>(copies);
    return out;
}

engine::GameObject* BuildTheme(const Layout& layout, bool active) {
    auto built = game::layout::LayoutBuilder::Build(layout, engine::World::Current().activeScene());
    int variant = 0;
    for (const auto& character : built.characters) {
        engine::GameObject& figure = game::art::BuildTownsperson(*character.object, variant++);
        if (character.walkPath.empty()) continue;
        auto& stroll = character.object->AddComponent<game::CrowdStroll>();
        stroll.from = character.object->transform().position();
        stroll.to = character.walkPath.back();
        if (auto* animator = figure.GetComponentInChildren<engine::Animator>(true)) {
            animator->SetFloat(game::art::kSpeedParameter, stroll.speed);
        }
    }
    built.root->SetActive(active);
    return built.root;
}

void BM_ThemeFrame(benchmark::State& state) {
    harness::Harness h{harness::EngineOnly()};
    const Layout theme = *game::layout::LayoutFiles::Load("city1").layout;
    const Layout layout = state.range(0) > 1 ? Tiled(theme, static_cast<int>(state.range(0))) : theme;
    BuildTheme(layout, true);
    for (int i = 0; i < 3; ++i) BuildTheme(layout, false);  // the other themes, not ridden
    auto& eye = engine::GameObject::Create("Eye");
    eye.AddComponent<engine::Camera>().farClipPlane = 400;
    eye.transform().SetPosition({0, 6, -150});
    h.Step(10);
    render::SceneFrame frame;
    for (auto _ : state) {
        h.Step();
        render::CollectScene(1280, 720, frame);
        benchmark::DoNotOptimize(frame.groups.data());
    }
    state.counters["objects"] = engine::World::Current().activeScene().objectCount();
    state.counters["walkers"] = static_cast<double>(layout.characters.size());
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
