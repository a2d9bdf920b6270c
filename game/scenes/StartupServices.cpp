/*
 * Places the run-long services through build steps, and takes a run that starts outside the splash
 * to its scene by way of scene "Startup". StartIn keeps the wanted name in g_startScene and loads
 * Startup, whose steps create the services and, last, an OpenStartScene object; its Start then
 * loads the kept name. With kMenu, for example, the run passes through Startup and goes on to the
 * menu. The name is stored before the load is asked for, because Start reads it later.
 */
#include "scenes/StartupServices.h"

#include "ads/AdsController.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "progress/SceneChange.h"
#include "progress/SceneNames.h"
#include "remoteconfig/Gameconfigs.h"
#include "remoteconfig/RemoteSettings.h"
#include "rewards/LocalNotificationsManager.h"
#include "rewards/RewardPrefabs.h"
#include "rewards/RewardedAds.h"
#include "scenes/ExitPages.h"
#include "scenes/PopupPages.h"
#include "scenes/RemoteConfigObjects.h"
#include "scenes/SoundManagerObject.h"

namespace game::scenes {
namespace {

std::string g_startScene;  // what scene "Startup" opens

// Opens the run's first scene once the services are in place.
class OpenStartScene : public engine::Component {
protected:
    void Start() override {
        // An empty name leaves the run in the Startup scene, which is what StartIn(kStartup) asks
        // for.
        if (!g_startScene.empty()) SceneChange::Load(g_startScene);
    }
};

}  // namespace

void AddStartupServices(engine::SceneBuild& build, bool firstRunSteps) {
    build.AddStep([](engine::Scene& scene) { MakeSoundManager(scene); });
    // The flag is captured by value, since the step may run after this function has returned.
    build.AddStep([firstRunSteps](engine::Scene& scene) {
        Gameconfigs& configs = AddGameconfigs(scene);
        configs.loadingPage = scene.FindObject("Canvas");  // the splash's title card covers the start
        configs.firstRunSteps = firstRunSteps;
        // The popups and exit pages are built on the configuration's own object, and the pointers
        // to them are stored in its fields below.
        const PopupPages pages = MakePopupPages(configs.gameObject(), configs.WelcomeBonus);
        configs.welcomeBonusPopup = pages.welcomeBonusPopup;
        configs.UserAgreementPage = pages.userAgreementPage;
        configs.RatePopup = pages.ratePopup;
        configs.SharePopup = pages.sharePopup;
        configs.LanguagesPopup = pages.languagesPopup;
        const ExitPages exits = BuildExitPages(configs.gameObject());
        configs.ExitWithInternetObj = exits.withInternet;
        configs.ExitPageObj = exits.withoutInternet;
        configs.ExitAdImg1 = exits.games[0];
        configs.ExitAdImg2 = exits.games[1];
        configs.ExitAdImg3 = exits.games[2];
        configs.ExitAdImg4 = exits.games[3];
        // The free-gift buttons open the social rewards popup over any page.
        RewardPopup& social = rewards::BuildSocialRewardsPopup(configs.gameObject());
        const RemoteSettings& links = RemoteSettings::Current();
        social.FBPageLink = links.facebookPage;
        social.YoutubeChannelLink = links.youtubeChannel;
        social.InstaPageLink = links.instagramPage;
        social.twitterPageLink = links.twitterPage;
        configs.RewardsPopup = &social.gameObject();
        AddPolicyTextPopup(configs);
        AddOrchidMoreGames(scene);
    });
    build.AddStep([](engine::Scene& scene) {
        auto& ads = scene.CreateObject(AdsController::kObjectName).AddComponent<AdsController>();
        // The file name is appended as it is, so configHost has to end with its own separator.
        ads.xmlLink = RemoteSettings::Current().configHost + "adorder.xml";
        ads.ironsource_adUnitID = "rampline-mediation-app";
        ads.platform_adUnitId = "rampline-vendor-game";
        // Bound to a function of the class and not to one page's component, so this object holds
        // no pointer to a page that a scene change would remove.
        ads.rewardedVideoCompleted = &RewardedAds::DeliverCompletedVideo;
    });
    build.AddStep([](engine::Scene& scene) {
        // The reminders of the first days after installing; the second one repeats.
        auto& reminders = scene.CreateObject("LocalNotificationsManager").AddComponent<LocalNotificationsManager>();
        // Titles and texts are written to pair up by position, "Daily reward waiting" with
        // "Collect today's coins", so an entry added to or moved in one list needs the same in the
        // other.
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

void BuildStartup(engine::SceneBuild& build) {
    AddStartupServices(build, false);
    // Added after the services' steps, so that they are in place before the next scene is opened.
    build.AddStep([](engine::Scene& scene) { scene.CreateObject("OpenStartScene").AddComponent<OpenStartScene>(); });
}

void StartIn(const std::string& scene) {
    const bool placesServices = scene == kSplash || scene == kStartup;
    // These two scenes bring the services themselves, so they are loaded directly and the kept
    // name is cleared. Without that, StartIn(kStartup) would have Startup open itself again and
    // again.
    g_startScene = placesServices ? std::string() : scene;
    // The run's first load: no scene is there to leave yet, so it goes to the engine directly.
    engine::SceneManager::LoadScene(placesServices ? scene : std::string(kStartup));
}

}  // namespace game::scenes
