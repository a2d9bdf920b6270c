// Scene "Splash": the title card shown at launch, with the start-up services (StartupServices.h).
// The remote configuration's start-up steps lead on: on a first run the user agreement and the
// welcome bonus, whose OK opens the menu; later the menu after its loading time (1 s). Each is a
// single scene change, so the splash schedules no load of its own.
#include "scenes/SceneBuilders.h"
#include "scenes/StartupServices.h"
#include "ui/SceneKit.h"

namespace game::scenes {

using namespace ui;

void BuildSplash(engine::SceneBuild& build) {
    build.AddStep([](engine::Scene& scene) {
        engine::GameObject& canvas = MakeCanvas(scene);
        MakeBackground(canvas, palette::kNight);
        // The stripe holds the title and the tagline, with room above and below both.
        MakeImage(canvas, "TitleStripe", {0.5f, 0.5f}, {0, 10}, {1280, 240}, palette::kPanel).raycastTarget = false;
        MakeText(canvas, "Title", "RAMPLINE", {0.5f, 0.5f}, {0, 50}, {1000, 120}, 96, palette::kAccent).bold = true;
        MakeText(canvas, "Tagline", "Stunt riding on the wildest ramps", {0.5f, 0.5f}, {0, -50}, {1000, 50}, 30,
                 palette::kMuted);
    });
    AddStartupServices(build, true);
}

}  // namespace game::scenes
