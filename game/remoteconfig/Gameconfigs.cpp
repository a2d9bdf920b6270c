/*
 * Fills the fields inherited from the two document structs by download, then answers page openings
 * from whatever those fields hold at that moment. Start runs the configuration download, and a
 * complete read of it leads to the menu-ad document and its images. RunActions records the page,
 * opens a new visit and either acts at once or schedules a delayed step carrying the visit number.
 * A scene load or another RunActions raises visit_, so a delayed step compares numbers and drops
 * out when its page is gone. Ads, coin text and back-key handling of other pages are reached
 * through PageActionHooks, where an unset hook is skipped.
 */
#include "remoteconfig/Gameconfigs.h"

#include <sstream>

#include "adsdk/AdScreen.h"
#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/Sharing.h"
#include "engine/Toasts.h"
#include "engine/Engine.h"
#include "engine/DeviceServices.h"
#include "progress/GameEnumsManager.h"
#include "progress/SceneChange.h"
#include "remoteconfig/OrchidMoreGames.h"
#include "remoteconfig/PageActionHooks.h"
#include "remoteconfig/RemoteImage.h"
#include "remoteconfig/RemoteSettings.h"
#include "tween/Tween.h"
#include "web/WebRequest.h"

namespace game {

namespace {

// Position of each page's switch in adsInPageType.
enum InterstitialSwitch : std::size_t { kMenuSwitch, kLevelSelectionSwitch, kUpgradeSwitch, kLevelCompleteSwitch,
                                        // The values index adsInPageType, so their order must
                                        // follow the document's list. With "1_0_0_1_1_0",
                                        // kLevelCompleteSwitch is 3 and reads the fourth entry, a
                                        // 1. The playarea page has no position here and so no
                                        // interstitial check.
                                        kLevelFailSwitch, kPauseSwitch };

// The first two entries of a level list, compared with a level number as numbers.
bool ListsLevel(const std::vector<float>& levels, std::int32_t level) {
    // The size test covers empty and one-entry lists. With [3, 7, 12], level 7 matches but level
    // 12 does not, because the third entry is never looked at.
    for (std::size_t i = 0; i < levels.size() && i < 2; ++i) {
        // Exact comparison is enough for level numbers, which a float holds exactly up to
        // 16777216; an entry such as 3.5 matches no level.
        if (levels[i] == static_cast<float>(level)) return true;
    }
    return false;
}

// The returned check keeps the pointer, not a copy of the text, and runs when the download has its
// content. Pass a string that outlives the download, such as the constant kConfigRoot.
web::ContentCheck RootCheck(const char* root) {
    return [root](std::string_view text) { return xml::CheckRoot(text, root); };
}

}  // namespace

// Pairs names with methods. The names handed to Invoke in this class appear here with the same
// spelling, so renaming a method means changing its entry and its Invoke calls together.
const engine::MethodTable& Gameconfigs::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("ShowWelcomeBonusPopup", &Gameconfigs::ShowWelcomeBonusPopup),
        engine::Method("ShowUserAgreement", &Gameconfigs::ShowUserAgreement),
        engine::Method("StartXMLDownloading", &Gameconfigs::StartXMLDownloading),
        engine::Method("ShowInterstitialAds", &Gameconfigs::ShowInterstitialAds),
        engine::Method("ShowRateOrsharePopup", &Gameconfigs::ShowRateOrsharePopup),
        engine::Method("RateOrShareDue", &Gameconfigs::RateOrShareDue),
        engine::Method("MenuAdDue", &Gameconfigs::MenuAdDue),
        engine::Method("ShowSocialRewardsPopup", &Gameconfigs::ShowSocialRewardsPopup),
        engine::Method("HideRewardUI", &Gameconfigs::HideRewardUI),
        engine::Method("ShowRewardsUI", &Gameconfigs::ShowRewardsUI),
        engine::Method("OpenLocalizePopup", &Gameconfigs::OpenLocalizePopup),
        engine::Method("ShowDailyRewards", &Gameconfigs::ShowDailyRewards),
        engine::Method("ShowMoreGames", &Gameconfigs::ShowMoreGames),
        engine::Method("RateOurGame", &Gameconfigs::RateOurGame),
        engine::Method("ShareOurGame", &Gameconfigs::ShareOurGame),
        engine::Method("PrivacyPolicy", &Gameconfigs::PrivacyPolicy),
        engine::Method("TermsOfService", &Gameconfigs::TermsOfService),
        engine::Method("ClosePolicyText", &Gameconfigs::ClosePolicyText),
        engine::Method("ShowToast", &Gameconfigs::ShowToast),
        engine::Method("GoogleSignIn", &Gameconfigs::GoogleSignIn),
        engine::Method("ShowLeaderboard", &Gameconfigs::ShowLeaderboard),
        engine::Method("ShowAchievement", &Gameconfigs::ShowAchievement),
        engine::Method("GetMenuAdAndExitAdsXmlData", &Gameconfigs::GetMenuAdAndExitAdsXmlData),
        engine::Method("ShowMenuAd", &Gameconfigs::ShowMenuAd),
        engine::Method("EnableMenuADCloseBtn", &Gameconfigs::EnableMenuADCloseBtn),
        engine::Method("MenuAdClicked", &Gameconfigs::MenuAdClicked),
        engine::Method("Close_MenuAd", &Gameconfigs::Close_MenuAd),
    }};
    return table;
}

void Gameconfigs::Awake() {
    instance = this;
    const std::string path = MenuAdDocumentPath(game_category);
    // A category outside the enumeration gives an empty path. The address then stays empty too,
    // instead of becoming the bare host, and the later warning prints "(no address)".
    MenuAdUrl = path.empty() ? std::string() : RemoteSettings::Current().configHost + path;
    // An object with a parent is not marked here, so its life across scene loads depends on that
    // parent.
    if (!gameObject().transform().parent()) engine::GameObject::DontDestroyOnLoad(&gameObject());
    // The listener is not removed here, so it holds a handle and checks it before touching the
    // counters, rather than capturing a bare this.
    engine::SceneManager::AddSceneLoadedListener([self = engine::Handle<Gameconfigs>(this)](engine::Scene&) {
        if (!self) return;
        ++self->visit_;
        ++self->scenesLoaded_;
    });
}

void Gameconfigs::Start() {
    engine::Application::SetScreenAwake(true);
    bundleIdentifier = engine::Application::identifier();
    if (firstRunSteps) {
        // Taken before the welcome step is scheduled. If the count is 1 here and a scene loads
        // during the wait, the step finds 2 and does nothing.
        splashLoad_ = scenesLoaded_;
        Invoke("ShowWelcomeBonusPopup", static_cast<float>(loadingTime));
        // Anything but "true", including a key that was never stored, brings the agreement up
        // again at the next start.
        if (engine::Prefs::GetString(useragreement) != "true") Invoke("ShowUserAgreement", 1.0f);
    }
    // Outside the first-run condition, so a run started directly in a scene gets its configuration
    // as well.
    StartXMLDownloading();
}

void Gameconfigs::Update() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    // The back key closes the featured-game panel once it can be closed, over any page.
    if (menuAdPopup && menuAdPopup->activeSelf()) {
        // Until the close button is active the press is swallowed without closing the panel, so
        // the back key cannot cut the button's delay short.
        if (menuAd_CloseBtn && menuAd_CloseBtn->gameObject().activeSelf()) Close_MenuAd();
        // The press is the panel's: the page below must not also take it.
        auto& back = engine::Engine::Get().input().keys[static_cast<std::size_t>(engine::Key::Escape)];
        // Clears the pressed-this-frame bit alone and leaves the key's other bits as they were.
        back &= static_cast<unsigned char>(~engine::InputState::kDown);
        return;
    }
    // The open page gets the press next; an exit page opens only when the hook is unset or returns
    // false.
    if (const auto& taken = PageActionHooks::Get().backKeyTaken; taken && taken()) return;
    if (isWifi_OR_Data_Availble() && showExitPage == 1) {
        engine::SetActive(ExitWithInternetObj, true);
    } else {
        engine::SetActive(ExitPageObj, true);
    }
}

bool Gameconfigs::isWifi_OR_Data_Availble() const {
    const auto reach = engine::Application::internetReachability();
    return reach == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
           reach == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Gameconfigs::ShowWelcomeBonusPopup() {
    // The step is the splash's hand-over: once the splash is left (the player moved on, or the
    // agreement was accepted over the menu) it would pull the player back to the menu.
    if (scenesLoaded_ != splashLoad_) {
        engine::Log::Info("The splash was left before its welcome step; the step is skipped");
        return;
    }
    // With the bonus paid the splash moves straight on. Otherwise the popup opens and this method
    // starts no scene change.
    if (engine::Prefs::GetString(welcomeBonus) == "true") {
        // Refused only while another change is under way, and that change leaves the splash.
        SceneChange::Load(NextSceneName);
        return;
    }
    engine::SetActive(loadingPage, false);
    engine::SetActive(welcomeBonusPopup, true);
}

void Gameconfigs::ShowUserAgreement() {
    engine::SetActive(loadingPage, false);
    engine::SetActive(UserAgreementPage, true);
}

void Gameconfigs::StartXMLDownloading() { StartCoroutine(DownloadConfigDocument()); }

engine::Routine Gameconfigs::DownloadConfigDocument() {
    co_await engine::WaitForSeconds(0.1f);
    const auto saved = engine::Application::persistentDataPath() / kConfigFileName;
    // Only a document with the right root replaces the saved copy, so a broken download never
    // costs the copy the more-games panel reads at the next start.
    const web::WebResult result =
        co_await web::DownloadToFile(xmlLink, saved, RootCheck(kConfigRoot), RemoteSettings::Current().documentRequests);
    // On failure the fields keep what the scene set, and the menu-ad document is not requested.
    if (!result.ok()) {
        engine::Log::Warning("Configuration document not taken from ", xmlLink, ": ", result.error);
        co_return;
    }
    // Reads back the saved file, and passes this object as the struct to fill, so values take
    // effect as they are read.
    const DocumentRead read = ReadConfigDocument(xml::XmlDocument::Load(saved), *this);
    // Values read before the stop stay in force; what is given up is the menu-ad download that
    // follows.
    if (!read.complete()) {
        engine::Log::Warning("Configuration document read stopped at ", read.problem->Describe());
        co_return;
    }
    GetMenuAdAndExitAdsXmlData();
}

void Gameconfigs::GetMenuAdAndExitAdsXmlData() { StartCoroutine(DownloadMenuAdDocument()); }

// Uses the address built in Awake, so a later change of game_category has no effect on it.
engine::Routine Gameconfigs::DownloadMenuAdDocument() {
    co_await engine::WaitForSeconds(0.1f);
    const auto saved = engine::Application::persistentDataPath() / kMenuAdFileName;
    const web::WebResult result =
        co_await web::DownloadToFile(MenuAdUrl, saved, RootCheck(kMenuAdRoot), RemoteSettings::Current().documentRequests);
    if (!result.ok()) {
        engine::Log::Warning("Menu-ad document not taken from ", MenuAdUrl.empty() ? "(no address)" : MenuAdUrl, ": ",
                             result.error);
        co_return;
    }
    const DocumentRead read = ReadMenuAdDocument(xml::XmlDocument::Load(saved), *this);
    // Each image starts once its part of the document is read; a stop leaves the rest alone.
    if (read.count() >= 2) downloadMenuAdImg(MenuAdImageUrl);
    // The thresholds go up by two values per image. With 5 values taken, the menu ad and exit ad 1
    // start downloading and exit ads 2 to 4 do not.
    if (read.count() >= 4) downLoad_ExitAd1_Img(ExitAdImgUrl1);
    if (read.count() >= 6) downLoad_ExitAd2_Img(ExitAdImgUrl2);
    if (read.count() >= 8) downLoad_ExitAd3_Img(ExitAdImgUrl3);
    if (read.count() >= 10) downLoad_ExitAd4_Img(ExitAdImgUrl4);
    // Logged after the image downloads are started, because a partial read still supplies the
    // images it reached.
    if (!read.complete()) engine::Log::Warning("Menu-ad document read stopped at ", read.problem->Describe());
}

void Gameconfigs::downloadMenuAdImg(const std::string& url) { DownloadImage(url, MenuAdImage, "the menu ad"); }
void Gameconfigs::downLoad_ExitAd1_Img(const std::string& url) { DownloadImage(url, ExitAdImg1, "exit ad 1"); }
void Gameconfigs::downLoad_ExitAd2_Img(const std::string& url) { DownloadImage(url, ExitAdImg2, "exit ad 2"); }
void Gameconfigs::downLoad_ExitAd3_Img(const std::string& url) { DownloadImage(url, ExitAdImg3, "exit ad 3"); }
void Gameconfigs::downLoad_ExitAd4_Img(const std::string& url) { DownloadImage(url, ExitAdImg4, "exit ad 4"); }

void Gameconfigs::RunActions(Pagetype page, std::int32_t lvlNum, std::int32_t) {
    levelNumber = lvlNum;
    pagetype = page;
    // Raised before anything is scheduled, so the Invoke calls below carry the new number and
    // steps waiting from the previous page no longer match.
    ++visit_;
    // Must come before InterstitialCheck. If 4 were presented so far and this page puts up a
    // fifth, RateOrShareDue compares 5 with 4 and holds its popup back.
    interstitialsBeforeVisit_ = adsdk::AdScreen::Get().interstitialsPresented();
    switch (page) {
        case Pagetype::menu:
            engine::SetActive(loadingPage, false);
            // The switch and the connection are tested as the page opens. Later menu visits
            // schedule the step again, and ShowMenuAd turns it away once the ad has been shown.
            if (showMenuAd == 1 && isWifi_OR_Data_Availble()) Invoke("MenuAdDue", menuAdDelay, visit_);
            InterstitialCheck(kMenuSwitch);
            MoreGamesIcon(true);
            break;
        case Pagetype::levelselection:
            HideRewardUI();
            InterstitialCheck(kLevelSelectionSwitch);
            MoreGamesIcon(false);
            break;
        case Pagetype::upgrade:
            HideRewardUI();
            InterstitialCheck(kUpgradeSwitch);
            MoreGamesIcon(false);
            break;
        case Pagetype::playarea:
            MoreGamesIcon(false);
            break;
        case Pagetype::levelcomplete:
            InterstitialCheck(kLevelCompleteSwitch);
            Invoke("RateOrShareDue", 1.0f, visit_);
            if (OrchidMoreGames::instance) OrchidMoreGames::instance->ShowLCAd();
            MoreGamesIcon(false);
            break;
        case Pagetype::levelfail:
            InterstitialCheck(kLevelFailSwitch);
            if (OrchidMoreGames::instance) OrchidMoreGames::instance->ShowLCAd();
            MoreGamesIcon(false);
            break;
        case Pagetype::pause:
            InterstitialCheck(kPauseSwitch);
            MoreGamesIcon(false);
            break;
        // Nothing is opened, yet the level, page and visit recorded above have changed, so this
        // still cancels delayed steps.
        case Pagetype::none:
            break;
    }
}

void Gameconfigs::InterstitialCheck(std::size_t position) {
    // A list shorter than the page's position means no ad, as does an entry other than exactly 1.
    // An empty list therefore turns them all off.
    if (showAds == 1 && position < adsInPageType.size() && adsInPageType[position] == 1.0f) ShowInterstitialAds();
}

void Gameconfigs::MoreGamesIcon(bool show) {
    if (!OrchidMoreGames::instance) return;
    if (show) {
        OrchidMoreGames::instance->EnableRandomMGIcon();
    } else {
        OrchidMoreGames::instance->DisableRandomMGIcon();
    }
}

void Gameconfigs::ShowInterstitialAds() {
    // The document's switches are applied in InterstitialCheck, not here, so a direct call asks
    // for an ad whatever showAds says.
    if (const auto& show = PageActionHooks::Get().showInterstitialAd) show();
}

void Gameconfigs::RateOrShareDue(int visit) {
    if (visit != visit_) return;
    if (adsdk::AdScreen::Get().interstitialsPresented() != interstitialsBeforeVisit_) {
        engine::Log::Info("An interstitial came up on this page: no rate or share popup on top of it");
        return;
    }
    ShowRateOrsharePopup();
}

void Gameconfigs::MenuAdDue(int visit) {
    // The page is tested besides the visit because pagetype is a public field that can be set
    // without RunActions.
    if (visit != visit_ || pagetype != Pagetype::menu) return;
    const auto& menuShown = PageActionHooks::Get().menuPageShown;
    // An unset hook counts as the menu being shown.
    if (menuShown && !menuShown()) return;
    ShowMenuAd();
}

void Gameconfigs::ShowRateOrsharePopup() {
    std::ostringstream line;
    line << "Level  number for rating is:" << levelNumber << "ratedata numberis::";
    for (std::size_t i = 0; i < RateData.size() && i < 2; ++i) line << RateData[i];
    engine::Log::Info(line.str());
    // The two lists are tested separately, so a level in both opens both popups. With rate levels
    // 3 and 7 and share levels 5 and 9, level 7 opens the rate popup alone.
    if (ListsLevel(RateData, levelNumber)) engine::SetActive(RatePopup, true);
    if (ListsLevel(ShareData, levelNumber)) engine::SetActive(SharePopup, true);
}

void Gameconfigs::ShowRewardsUI() {
    // Before the first RunActions the page is none, which passes this test. ShowSocialRewardsPopup
    // opens the same popup without looking at the page.
    if (pagetype != Pagetype::menu && pagetype != Pagetype::playarea) engine::SetActive(RewardsPopup, true);
}

void Gameconfigs::HideRewardUI() { engine::SetActive(RewardsPopup, false); }
void Gameconfigs::ShowSocialRewardsPopup() { engine::SetActive(RewardsPopup, true); }
void Gameconfigs::OpenLocalizePopup() { engine::SetActive(LanguagesPopup, true); }

void Gameconfigs::ShowDailyRewards() {
    if (const auto& check = PageActionHooks::Get().checkDailyBonus) check();
}

void Gameconfigs::ShowMoreGames() { engine::Application::OpenURL(RemoteSettings::Current().DeveloperPage()); }

void Gameconfigs::RateOurGame() {
    engine::Application::OpenURL(RemoteSettings::Current().StoreDetailsPage(engine::Application::identifier()));
}

void Gameconfigs::PrivacyPolicy() { OpenPolicyText("privacypolicy.txt"); }

void Gameconfigs::TermsOfService() { OpenPolicyText("useagreement.txt"); }

void Gameconfigs::OpenPolicyText(const std::string& name) {
    const std::string address = RemoteSettings::Current().configHost + name;
    if (!address.starts_with("file://") || !policyTextPopup) {
        engine::Application::OpenURL(address);
        return;
    }
    // The answer may arrive after this method has returned, so the callback owns copies of the
    // handles and the address and tests the handles again.
    web::Get(address, [popup = policyTextPopup, text = policyText, address](const web::WebResult& result) {
        if (!result.ok()) {
            engine::Log::Warning("The policy text ", address, " cannot be shown: ", result.error);
            return;
        }
        // Filled before the panel is activated, so it does not open showing the previous policy. A
        // failed request leaves the panel as it was.
        if (text) text->text = result.text();
        if (popup) popup->SetActive(true);
    });
}

void Gameconfigs::ClosePolicyText() { engine::SetActive(policyTextPopup, false); }

void Gameconfigs::ShareOurGame() {
    engine::ShareMessage message;
    message.subject = engine::Application::productName();
    message.text = "Hey..! PLAY THIS AWESOME GAME. GET IT ON THE PLAYSTORE AT LINK @ " +
                   RemoteSettings::Current().StoreDetailsPage(engine::Application::identifier());
    engine::Engine::Get().devices().shareSheet->Share(message);
    engine::Log::Info("sharing pop up");
}

void Gameconfigs::ShowToast(const std::string& mystr) {
    engine::Log::Info("Any other platform");
    engine::Engine::Get().devices().toasts->Show(mystr);
}

void Gameconfigs::AddCoinsInPages(std::int32_t coins) {
    // The stored total changes first and does not depend on a page being open; the text below is
    // rewritten only if the hook yields one.
    const int total = GameEnumsManager::AddCoins(coins);
    const auto& coinText = PageActionHooks::Get().openPageCoinText;
    if (engine::Text* text = coinText ? coinText() : nullptr) text->text = std::to_string(total);
}

void Gameconfigs::ShowMenuAd() {
    if (showMenuAd != 1 || isMenuAdShown) return;
    engine::SetActive(menuAdPopup, true);
    // Static, so the mark outlasts this component and closing the panel does not clear it.
    isMenuAdShown = true;
    Invoke("EnableMenuADCloseBtn", 1.5f);
}

void Gameconfigs::EnableMenuADCloseBtn() {
    if (!menuAd_CloseBtn) return;
    engine::GameObject& button = menuAd_CloseBtn->gameObject();
    button.SetActive(true);
    // The button is already active while it scales to full size over 0.35 s, so the back key can
    // close the panel from the start of the animation.
    tween::ScaleTo(button, tween::Axes().X(1).Y(1), tween::Args().Time(0.35f).Ease(tween::Ease::spring));
}

void Gameconfigs::MenuAdClicked() {
    // Nothing is opened while no link has been read.
    if (!MenuAdImageLink.empty()) engine::Application::OpenURL(MenuAdImageLink);
    // The panel closes on a click whether or not a link was opened.
    engine::SetActive(menuAdPopup, false);
}

void Gameconfigs::Close_MenuAd() { engine::SetActive(menuAdPopup, false); }

}  // namespace game
