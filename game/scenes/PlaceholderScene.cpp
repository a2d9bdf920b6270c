// Scenes whose pages are still to come: a titled page, built over a few steps like a real one.
#include "scenes/SceneBuilders.h"
#include "ui/SceneKit.h"

namespace game::scenes {

engine::SceneBuilder PlaceholderScene(std::string title) {
    return [title](engine::SceneBuild& build) {
        build.AddStep([](engine::Scene& scene) {
            engine::GameObject& canvas = MakeCanvas(scene);
            MakeBackground(canvas, palette::kNight);
        });
        build.AddStep([title](engine::Scene& scene) {
            engine::GameObject* canvas = scene.FindObject("Canvas");
            MakeText(*canvas, "Title", title, {0.5f, 0.5f}, {0, 0}, {1100, 100}, 64, palette::kAccent);
        });
        build.AddStep([](engine::Scene& scene) { scene.CreateObject("Page"); });
    };
}

}  // namespace game::scenes
