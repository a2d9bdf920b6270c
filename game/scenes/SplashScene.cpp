// Scene "Splash": the title card shown at launch, with the objects that live for the whole run:
// the sound manager, the remote configuration with its popups, the more-games component, the
// ad mediator and the reminders. The remote configuration's start-up steps lead on: on a first
// run the user agreement and the welcome bonus, whose OK opens the menu; later the menu after
// its loading time (1 s). Each is a single scene change, so the splash schedules no load of its
// own.
#include "ads/AdsController.h"
#include "remoteconfig/Gameconfigs.h"
#include "remoteconfig/RemoteSettings.h"
#include "rewards/RewardPrefabs.h"
#include "scenes/ExitPages.h"
#include "scenes/PopupPages.h"
#include "scenes/RemoteConfigObjects.h"
#include "rewards/LocalNotificationsManager.h"
#include "rewards/RewardPrefabs.h"
#include "rewards/RewardedAds.h"
#include "scenes/SceneBuilders.h"
#include "ui/SceneKit.h"
#include "progress/SceneNames.h"
#include "scenes/SoundManagerObject.h"
#include "i18n/Translate.h"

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
        Gameconfigs& configs = AddGameconfigs(scene);
        configs.loadingPage = scene.FindObject("Canvas");  // the title card covers the start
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
        ads.xmlLink = RemoteSettings::Current().configHost + "adorder.xml";
        ads.ironsource_adUnitID = "rampline-mediation-app";
        ads.platform_adUnitId = "rampline-vendor-game";
        ads.rewardedVideoCompleted = &RewardedAds::DeliverCompletedVideo;
    });
    build.AddStep([](engine::Scene& scene) {
        // The reminders of the first days after installing; the second one repeats.
        auto& reminders = scene.CreateObject("LocalNotificationsManager").AddComponent<LocalNotificationsManager>();
        reminders.notificationTitles = {i18n::N_("Your bike misses you!"), i18n::N_("Daily reward waiting"), i18n::N_("New ramps to jump"),
                                        i18n::N_("Come back and ride")};
        reminders.notificationTexts = {i18n::N_("Hop on and jump the next ramp in Rampline."),
                                       i18n::N_("Collect today's coins before the day is over."),
                                       i18n::N_("Beat your best time and unlock a faster bike."),
                                       i18n::N_("The mega ramp is still waiting for you.")};
        reminders.notificationDurations = {24, 48, 72};
        reminders.repeatedNotifications = true;
    });
}

}  // namespace game::scenes
