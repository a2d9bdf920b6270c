// Scene "Splash": the title card shown at launch, with the objects that live for the whole run:
// the sound manager, the remote configuration with its popups, and the ad mediator. The remote
// configuration's start-up steps lead on: the user agreement and the welcome bonus on a first
// run, then the menu, each with a single scene change.
#include "ads/AdsController.h"
#include "remoteconfig/Gameconfigs.h"
#include "remoteconfig/RemoteSettings.h"
#include "scenes/PopupPages.h"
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
    build.AddStep([](engine::Scene& scene) { MakeSoundManager(scene); });
    build.AddStep([](engine::Scene& scene) {
        engine::GameObject& go = scene.CreateObject("Gameconfigs");
        go.SetActive(false);  // wakes once its popups are in place
        auto& configs = go.AddComponent<Gameconfigs>();
        const RemoteSettings& remote = RemoteSettings::Current();
        configs.xmlLink = remote.configHost + remote.configDocument;
        configs.loadingTime = 3;
        configs.NextSceneName = kMenu;
        configs.WelcomeBonus = 500;
        const PopupPages pages = MakePopupPages(go, configs.WelcomeBonus);
        configs.welcomeBonusPopup = pages.welcomeBonusPopup;
        configs.UserAgreementPage = pages.userAgreementPage;
        configs.RatePopup = pages.ratePopup;
        configs.SharePopup = pages.sharePopup;
        go.SetActive(true);
    });
    build.AddStep([](engine::Scene& scene) {
        auto& ads = scene.CreateObject(AdsController::kObjectName).AddComponent<AdsController>();
        ads.xmlLink = RemoteSettings::Current().configHost + "adorder.xml";
        ads.ironsource_adUnitID = "rampline-mediation-app";
        ads.platform_adUnitId = "rampline-vendor-game";
    });
}

}  // namespace game::scenes
