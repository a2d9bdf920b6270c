// The remote configuration: one component for the whole run, created with the first scene and
// kept across scene loads, reached by every page through Gameconfigs::instance.
//
// When it starts it keeps the screen awake, schedules the first-run steps (the user agreement
// after 1 s, the welcome bonus after loadingTime seconds, which hands over to NextSceneName
// through SceneChange only while the splash is still the scene; none in a run started in
// another scene than the splash) and downloads the configuration document. A complete read fetches the menu-ad document next. Pages report themselves with
// RunActions when they open; the document's switches and lists decide what happens on top:
//
//   if (Gameconfigs::instance) Gameconfigs::instance->RunActions(Pagetype::menu, 1, 0);
//
// Every frame the back key opens one of the two exit pages.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"
#include "remoteconfig/ConfigDocument.h"
#include "remoteconfig/GameCategory.h"
#include "remoteconfig/MenuAdDocument.h"
#include "remoteconfig/Pagetype.h"

namespace game {

class Gameconfigs : public engine::Component, public ConfigDocumentFields, public MenuAdDocumentFields {
public:
    static inline engine::Handle<Gameconfigs> instance;
    static constexpr const char* welcomeBonus = "welcomeBonus";    // preferences key: "true" once paid
    static constexpr const char* useragreement = "useragreement";  // preferences key: "true" once accepted
    static inline bool isMenuAdShown = false;                       // the menu ad shows once per run

    // Set in the scene.
    GameCategory game_category = GameCategory::MegarampGames;
    std::string xmlLink;                // full address of the configuration document
    std::int32_t loadingTime = 1;       // seconds before the welcome-bonus step
    std::string NextSceneName;          // loaded by the welcome-bonus step once the bonus is paid
    std::int32_t WelcomeBonus = 500;    // coins of the welcome bonus
    bool firstRunSteps = true;          // false: no agreement, bonus or menu step (a run started in a scene)
    float menuAdDelay = 1;              // seconds between the menu opening and the menu ad
    Pagetype pagetype = Pagetype::none; // the page of the last RunActions
    engine::Handle<engine::GameObject> loadingPage, welcomeBonusPopup, UserAgreementPage;
    engine::Handle<engine::GameObject> ExitPageObj, ExitWithInternetObj;
    engine::Handle<engine::GameObject> RatePopup, SharePopup, RewardsPopup, LanguagesPopup;
    engine::Handle<engine::GameObject> menuAdPopup;
    engine::Handle<engine::Image> menuAd_CloseBtn, MenuAdImage, ExitAdImg1, ExitAdImg2, ExitAdImg3, ExitAdImg4;
    // Where the policy texts show when the host is a local folder, which no browser is handed.
    engine::Handle<engine::GameObject> policyTextPopup;
    engine::Handle<engine::Text> policyText;

    // Set at run time.
    std::string bundleIdentifier;  // the running app's package id
    std::string MenuAdUrl;         // the menu-ad document's address, from game_category
    std::int32_t levelNumber = 0;  // of the last RunActions

    // True when the device reports the internet reachable by carrier data or a local network.
    bool isWifi_OR_Data_Availble() const;
    // Downloads and reads the configuration document again, exactly as at start.
    void StartXMLDownloading();
    void ShowWelcomeBonusPopup();
    void ShowUserAgreement();

    // Page actions: what happens on top of a page when it opens (lvlScore plays no part).
    void RunActions(Pagetype page, std::int32_t lvlNum, std::int32_t lvlScore);
    void ShowInterstitialAds();
    void ShowRateOrsharePopup();
    // The delayed steps of a page's actions: each goes ahead only while the visit that asked
    // for it lasts (the same page, no scene change and no later page actions since), so the
    // menu ad never opens over the page the player went to instead.
    void MenuAdDue(int visit);
    void RateOrShareDue(int visit);
    void ShowSocialRewardsPopup();
    void HideRewardUI();
    void ShowRewardsUI();
    void OpenLocalizePopup();
    void ShowDailyRewards();
    void ShowMoreGames();
    void RateOurGame();
    void ShareOurGame();
    void PrivacyPolicy();
    void TermsOfService();
    void ClosePolicyText();
    void ShowToast(const std::string& mystr);
    // Adds coins to the stored total and rewrites the coin text of the first open page.
    static void AddCoinsInPages(std::int32_t coins);
    // Sign-in, leaderboards, achievements and analytics are not part of this game: buttons and
    // pages may call them, and nothing happens.
    void GoogleSignIn() {}
    void ShowLeaderboard() {}
    void ShowAchievement() {}
    void TrackUser(const std::string&) {}
    void FirebaseEventLevelUp() {}
    void FirebaseEventLogScreenName(const std::string&) {}

    // The menu ad and the exit ads.
    void GetMenuAdAndExitAdsXmlData();
    void ShowMenuAd();
    void EnableMenuADCloseBtn();
    void MenuAdClicked();
    void Close_MenuAd();
    void downloadMenuAdImg(const std::string& url);
    void downLoad_ExitAd1_Img(const std::string& url);
    void downLoad_ExitAd2_Img(const std::string& url);
    void downLoad_ExitAd3_Img(const std::string& url);
    void downLoad_ExitAd4_Img(const std::string& url);

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine DownloadConfigDocument();
    engine::Routine DownloadMenuAdDocument();
    // An interstitial when the switches allow one for the page at `position`.
    void InterstitialCheck(std::size_t position);
    void MoreGamesIcon(bool show);
    // Opens a policy text of the host: in the browser, or in the game for a file:// host.
    void OpenPolicyText(const std::string& name);

    // A visit is one page's stay: it ends with a scene load or the next page actions.
    int visit_ = 0;
    // Scene loads since the start, and their count when the splash's first-run steps were set:
    // the welcome step leads on from the splash only, never from a later scene.
    int scenesLoaded_ = 0;
    int splashLoad_ = 0;
    // The interstitials put up before this visit began; more at the popup's time means one
    // came up during the visit, and a rate or share popup is not stacked on that.
    std::uint64_t interstitialsBeforeVisit_ = 0;
};

}  // namespace game
