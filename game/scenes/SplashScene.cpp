// Scene "Splash": the title card shown at launch, briefly, then the menu.
#include "pages/SplashIntroScene.h"
#include "rewards/LocalNotificationsManager.h"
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
        splash.nextSceneName = kMenu;
        splash.timeToLoadNextScene = 0.8f;
    });
    build.AddStep([](engine::Scene& scene) {
        // The reminders of the first days after installing; the second one repeats.
        auto& reminders = scene.CreateObject("LocalNotificationsManager").AddComponent<LocalNotificationsManager>();
        reminders.notificationTitles = {"Your bike misses you!", "Daily reward waiting", "New ramps to jump",
                                        "Come back and ride"};
        reminders.notificationTexts = {"Hop on and jump the next ramp in Rampline.",
                                       "Collect today's coins before the day is over.",
                                       "Beat your best time and unlock a faster bike.",
                                       "The mega ramp is still waiting for you."};
        reminders.notificationDurations = {24, 48, 72};
        reminders.repeatedNotifications = true;
    });
}

}  // namespace game::scenes
