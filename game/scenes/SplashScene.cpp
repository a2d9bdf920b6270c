// Scene "Splash": the title card shown at launch, then the loading page.
#include "pages/SplashIntroScene.h"
#include "scenes/SceneBuilders.h"
#include "ui/SceneKit.h"
#include "progress/SceneNames.h"
#include "scenes/SoundManagerObject.h"

namespace game::scenes {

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
    build.AddStep([](engine::Scene& scene) {
        MakeSoundManager(scene);
        auto& splash = scene.CreateObject("SplashIntro").AddComponent<SplashIntroScene>();
        splash.nextSceneName = kLoading;
        splash.timeToLoadNextScene = 2.5f;
    });
}

}  // namespace game::scenes
