/*
 * Tests what happens when a page of the game reports itself: interstitials, the menu ad, rate and
 * share popups, promoted-game icons, the exit page, and the first-run agreement and welcome bonus.
 * Most tests call RunActions or a button handler on the fixture's `config` object and step
 * simulated time past the delays. FirstRun holds back the fixture's start so that saved
 * preferences can be set beforehand. The PageActionWiring tests load the game's real scenes
 * instead, to show that the pages, the ad mediator and the back key are connected to the same
 * code.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "RemoteConfigFixture.h"
#include "TestServer.h"
#include "ads/AdsController.h"
#include "pages/LevelSelectionManager.h"
#include "pages/ModeSelectManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "progress/GameEnumsManager.h"
#include "remoteconfig/RemoteSettings.h"

namespace {

using game::Pagetype;
using remoteconfigtest::RemoteConfigFixture;

using PageActions = RemoteConfigFixture;

TEST_F(PageActions, InterstitialsFollowTheSwitchOfEachPage) {
    struct Case {
        Pagetype page;
        int withList;     // interstitials with showAds 1 and [1, 0, 0, 1, 1, 0]
        int withShortList;  // with showAds 1 and [1, 0, 0]
    };
    // Each page looks up its own position in the switch list, and a position past the end counts
    // as off. That is why level complete and level fail show an ad with six switches but not with
    // three. The play area and none show nothing in either case.
    const Case cases[] = {
        {Pagetype::menu, 1, 1},          {Pagetype::levelselection, 0, 0}, {Pagetype::upgrade, 0, 0},
        {Pagetype::playarea, 0, 0},      {Pagetype::levelcomplete, 1, 0},  {Pagetype::levelfail, 1, 0},
        {Pagetype::pause, 0, 0},         {Pagetype::none, 0, 0},
    };
    for (const Case& c : cases) {
        const int page = static_cast<int>(c.page);
        config->showAds = 1;
        config->adsInPageType = {1, 0, 0, 1, 1, 0};
        // The counter adds up across calls, so it is cleared before each RunActions to count that
        // one call alone.
        interstitials = 0;
        config->RunActions(c.page, 1, 0);
        EXPECT_EQ(interstitials, c.withList) << "page " << page;

        config->adsInPageType = {1, 0, 0};
        interstitials = 0;
        config->RunActions(c.page, 1, 0);
        EXPECT_EQ(interstitials, c.withShortList) << "page " << page << " with three switches";

        // With all six switches on, showAds is the one thing left that can hold the interstitial
        // back.
        config->showAds = 0;
        config->adsInPageType = {1, 1, 1, 1, 1, 1};
        interstitials = 0;
        config->RunActions(c.page, 1, 0);
        EXPECT_EQ(interstitials, 0) << "page " << page << " with the interstitials off";
    }
}

TEST_F(PageActions, AShortListStillShowsTheLevelCompleteAdAndChecksTheRateLevels) {
    config->showAds = 1;
    // Level complete has no entry in this list. The missing switch may suppress the interstitial,
    // but it must not end the page's other actions early.
    config->adsInPageType = {1, 0, 0};
    config->RateData = {4};
    more->showLcAd = 1;
    config->RunActions(Pagetype::levelcomplete, 4, 900);
    EXPECT_EQ(interstitials, 0);
    EXPECT_TRUE(more->lcAdObj->activeSelf());
    h.RunFor(1.1);
    EXPECT_TRUE(config->RatePopup->activeSelf());
}

TEST_F(PageActions, RateAndShareOpenOneSecondAfterTheirLevelsComplete) {
    struct Case {
        std::vector<float> rate, share;
        int level;
        bool rateOpens, shareOpens;
    };
    // Being in a list is not enough. Level 5 stands third in {1, 2, 5} and opens nothing, while
    // the levels that do open a popup stand first or second. An empty list matches no level, not
    // even 0. Rate and share are decided separately, so level 7 opens both.
    const Case cases[] = {
        {{3, 7}, {7, 9}, 7, true, true},  {{3, 7}, {7, 9}, 5, false, false}, {{3, 7}, {7, 9}, 3, true, false},
        {{3, 7}, {7, 9}, 9, false, true}, {{1, 2, 5}, {}, 5, false, false},  {{}, {}, 0, false, false},
    };
    for (const Case& c : cases) {
        config->RateData = c.rate;
        config->ShareData = c.share;
        // A popup opened by the case before would otherwise still be active and be taken for this
        // case's result.
        config->RatePopup->SetActive(false);
        config->SharePopup->SetActive(false);
        config->RunActions(Pagetype::levelcomplete, c.level, 0);
        EXPECT_EQ(config->levelNumber, c.level);
        // Checks just before and just after the one-second delay: 0.9 seconds, then 1.1 in total.
        h.RunFor(0.9);
        EXPECT_FALSE(config->RatePopup->activeSelf() || config->SharePopup->activeSelf()) << "level " << c.level;
        h.RunFor(0.2);
        EXPECT_EQ(config->RatePopup->activeSelf(), c.rateOpens) << "level " << c.level;
        EXPECT_EQ(config->SharePopup->activeSelf(), c.shareOpens) << "level " << c.level;
    }
}

TEST_F(PageActions, TheMenuAdShowsOnceARunAndItsCloseButtonGrowsIn) {
    config->showMenuAd = 1;
    config->menuAdDelay = 2;
    // The first visit shows the ad and the next two must not, although each visit waits past the
    // same two-second delay.
    for (int visit = 0; visit < 3; ++visit) {
        config->RunActions(Pagetype::menu, 1, 0);
        EXPECT_FALSE(config->loadingPage->activeSelf()) << "the menu hides the start-up cover";
        h.RunFor(1.9);
        EXPECT_FALSE(config->menuAdPopup->activeSelf()) << "visit " << visit;
        h.RunFor(0.2);
        EXPECT_EQ(config->menuAdPopup->activeSelf(), visit == 0) << "visit " << visit;
        if (visit == 0) {
            EXPECT_FALSE(config->menuAd_CloseBtn->gameObject().activeSelf()) << "the close button waits 1.5 s";
            // The first 1.5 seconds are the wait and the remaining 0.4 leave room for the growing
            // animation, after which the button must be at full scale.
            h.RunFor(1.5 + 0.4);
            EXPECT_TRUE(config->menuAd_CloseBtn->gameObject().activeSelf());
            EXPECT_NEAR(config->menuAd_CloseBtn->gameObject().transform().localScale().x, 1.0f, 1e-3f);
        }
        // Also called on the visits where no ad came up, so closing has to work when the popup is
        // already hidden.
        config->Close_MenuAd();
        EXPECT_FALSE(config->menuAdPopup->activeSelf());
    }
    EXPECT_TRUE(h.openedUrls().empty()) << "closing opens nothing";
}

TEST_F(PageActions, TheMenuAdWaitsForTheInternetAndItsSwitch) {
    config->showMenuAd = 1;
    h.SetReachable(false);
    // The connection is checked when the menu page runs its actions, unlike the showMenuAd switch,
    // which is checked when the ad is due.
    config->RunActions(Pagetype::menu, 1, 0);
    h.RunFor(config->menuAdDelay + 0.5);
    EXPECT_FALSE(config->menuAdPopup->activeSelf()) << "offline, nothing is scheduled";

    config->showMenuAd = 0;
    h.SetReachable(true);
    // Called directly, without the delay, to test the switch at the moment the ad would appear.
    config->ShowMenuAd();
    EXPECT_FALSE(config->menuAdPopup->activeSelf()) << "the switch is checked when the ad is due";

    // Neither attempt above may use up the one showing per run, since no ad was seen. This visit
    // would otherwise stay empty.
    config->showMenuAd = 1;
    config->RunActions(Pagetype::menu, 1, 0);
    h.RunFor(config->menuAdDelay + 0.1);
    EXPECT_TRUE(config->menuAdPopup->activeSelf()) << "a later visit online still shows it";
}

TEST_F(PageActions, TappingTheMenuAdOpensItsLinkAndClosesIt) {
    config->showMenuAd = 1;
    config->ShowMenuAd();
    config->MenuAdClicked();
    // The link is still empty, so the tap opens no page, but it must close the popup all the same.
    EXPECT_TRUE(h.openedUrls().empty()) << "no link read yet";
    EXPECT_FALSE(config->menuAdPopup->activeSelf());
    config->MenuAdImageLink = "https://play.google.com/store/apps/details?id=com.ramplinegames.ramptitans";
    // The popup is switched on by hand because the ad has already had its one showing in this run.
    config->menuAdPopup->SetActive(true);
    config->MenuAdClicked();
    EXPECT_EQ(h.openedUrls(), std::vector<std::string>{config->MenuAdImageLink});
    EXPECT_FALSE(config->menuAdPopup->activeSelf());
}

TEST_F(PageActions, TheSmallIconShowsOnTheMenuOnlyAndThePlayAreaDoesNothingElse) {
    more->showLcAd = 1;
    config->RunActions(Pagetype::menu, 1, 0);
    EXPECT_EQ(ActiveIcons(), 1);
    // Even with interstitials on and every page switch set, the play area asks for none. It still
    // hides the small icon.
    config->showAds = 1;
    config->adsInPageType = {1, 1, 1, 1, 1, 1};
    config->RewardsPopup->SetActive(true);
    config->RunActions(Pagetype::playarea, 1, 0);
    EXPECT_EQ(ActiveIcons(), 0);
    EXPECT_EQ(interstitials, 0);
    EXPECT_TRUE(config->RewardsPopup->activeSelf()) << "only level selection and upgrade hide the rewards popup";
    config->RunActions(Pagetype::upgrade, 1, 0);
    EXPECT_FALSE(config->RewardsPopup->activeSelf());

    // The same showLcAd value governs both the small icon on the menu and the level-complete ad,
    // so setting it to 0 turns off both.
    more->showLcAd = 0;
    config->RunActions(Pagetype::menu, 1, 0);
    config->RunActions(Pagetype::levelfail, 1, 0);
    EXPECT_EQ(ActiveIcons(), 0) << "showlcad 0 shows no icon";
    EXPECT_FALSE(more->lcAdObj->activeSelf()) << "and no level-complete ad";
}

TEST_F(PageActions, TheBackKeyOpensTheExitPageWithGamesOnlyOnlineAndWhenAllowed) {
    struct Case {
        bool online;
        int showExitPage;
        const char* opens;
    };
    // The page with promoted games needs both a connection and showExitPage. If either is missing,
    // the plain exit page opens, so the back key does not go unanswered.
    const Case cases[] = {{true, 1, "ExitWithInternet"}, {false, 1, "ExitPage"}, {true, 0, "ExitPage"}, {false, 0, "ExitPage"}};
    for (const Case& c : cases) {
        // Both pages start closed, so what is active afterwards was opened by this key press.
        config->ExitPageObj->SetActive(false);
        config->ExitWithInternetObj->SetActive(false);
        h.SetReachable(c.online);
        config->showExitPage = c.showExitPage;
        PressBackKey();
        EXPECT_TRUE(h.IsActive(c.opens)) << c.online << " " << c.showExitPage;
        // Adding the two bools counts the open pages, which must be exactly one.
        EXPECT_EQ(config->ExitPageObj->activeSelf() + config->ExitWithInternetObj->activeSelf(), 1);
    }
}

TEST_F(PageActions, CoinsAddedInPagesReachTheStoreAndTheOpenPagesText) {
    game::GameEnumsManager::SetTotalCoins(100);
    // The openPageCoinText hook is not set by this test until later. The coins must be stored
    // whether or not there is a text to update.
    game::Gameconfigs::AddCoinsInPages(50);
    EXPECT_EQ(game::GameEnumsManager::TotalCoins(), 150) << "also with no page open";
    engine::Text& coins = engine::GameObject::Create("CoinText").AddComponent<engine::Text>();
    game::PageActionHooks::Get().openPageCoinText = [&coins] { return &coins; };
    game::Gameconfigs::AddCoinsInPages(50);
    EXPECT_EQ(game::GameEnumsManager::TotalCoins(), 200);
    // The text gets the new total, not the amount added: 100 + 50 + 50 = 200.
    EXPECT_EQ(coins.text, "200");
}

TEST_F(PageActions, LinksShareAndToasts) {
    engine::LogCapture log;
    // A reference to the live settings, not a copy, so the expected addresses below are built from
    // the same values the handlers use.
    const game::RemoteSettings& settings = game::RemoteSettings::Current();
    config->ShowMoreGames();
    config->RateOurGame();
    // The host ends in a slash because the policy file names are appended to it directly.
    game::RemoteSettings::Current().configHost = "https://config.rampline.example/";
    config->PrivacyPolicy();
    config->TermsOfService();
    // The list is compared in full and in order, so it also proves that each of the four calls
    // opened one address and no more.
    EXPECT_EQ(h.openedUrls(), (std::vector<std::string>{
                                  settings.storeAddress + "store/apps/dev?id=" + settings.developerId,
                                  settings.storeAddress + "store/apps/details?id=com.rampline.game",
                                  "https://config.rampline.example/privacypolicy.txt",
                                  "https://config.rampline.example/useagreement.txt",
                              }));
    config->ShareOurGame();
    ASSERT_EQ(h.sharedMessages().size(), 1u);
    EXPECT_EQ(h.sharedMessages()[0].subject, "Rampline");
    EXPECT_EQ(h.sharedMessages()[0].text, "Hey..! PLAY THIS AWESOME GAME. GET IT ON THE PLAYSTORE AT LINK @ " +
                                              settings.storeAddress + "store/apps/details?id=com.rampline.game");
    EXPECT_TRUE(log.Contains("sharing pop up"));
    config->ShowToast("500 Coins added Successfully.");
    EXPECT_EQ(h.toasts(), std::vector<std::string>{"500 Coins added Successfully."});
}

TEST_F(PageActions, ThePolicyTextsOfALocalHostShowInTheGame) {
    const std::filesystem::path host = h.dataDir() / "host";
    std::filesystem::create_directories(host);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game asks for it.
    std::ofstream(host / "useagreement.txt") << "RAMPLINE - TERMS OF USE";
    game::RemoteSettings::Current().configHost = game::RemoteSettings::FileUrl(host);
    // The in-game text popup and its text field are supplied here, before TermsOfService needs
    // them.
    config->policyTextPopup = &Popup("PolicyTextPopup", *config);
    config->policyText = &engine::GameObject::Create("PolicyText").AddComponent<engine::Text>();
    config->TermsOfService();
    // The text does not arrive within the call, so the engine is stepped until the popup opens
    // rather than for a fixed time.
    ASSERT_TRUE(webtest::StepUntil(h.engine(), [&] { return config->policyTextPopup->activeSelf(); }));
    EXPECT_EQ(config->policyText->text, "RAMPLINE - TERMS OF USE");
    EXPECT_TRUE(h.openedUrls().empty()) << "no browser is handed a local file";
    config->ClosePolicyText();
    EXPECT_FALSE(config->policyTextPopup->activeSelf());
}

TEST_F(PageActions, PopupOperations) {
    config->OpenLocalizePopup();
    EXPECT_TRUE(config->LanguagesPopup->activeSelf());
    // Sets the page directly, without running its actions, because ShowRewardsUI decides by the
    // pagetype field.
    config->pagetype = Pagetype::menu;
    config->ShowRewardsUI();
    EXPECT_FALSE(config->RewardsPopup->activeSelf()) << "not over the menu";
    config->pagetype = Pagetype::levelcomplete;
    config->ShowRewardsUI();
    EXPECT_TRUE(config->RewardsPopup->activeSelf());
    // Hides the popup first. The social rewards use the same RewardsPopup object, and the next
    // check would otherwise pass on what was already open.
    config->HideRewardUI();
    config->ShowSocialRewardsPopup();
    EXPECT_TRUE(config->RewardsPopup->activeSelf());
    int dailyChecks = 0;
    // Called once before the hook is assigned, which must do nothing, and once after. A count of 1
    // therefore belongs to the second call.
    config->ShowDailyRewards();
    game::PageActionHooks::Get().checkDailyBonus = [&] { ++dailyChecks; };
    config->ShowDailyRewards();
    EXPECT_EQ(dailyChecks, 1);
}

// A fixture for the start of the game itself. GoogleTest calls SetUp before the test body, which
// is too early for a test to choose its saved preferences, so SetUp is emptied and each test calls
// Start instead.
struct FirstRun : RemoteConfigFixture {
    void SetUp() override {}
    void Start(const char* welcomeBonus, const char* agreement) {
        // A null pointer leaves the key absent, as on a first installation, which is a different
        // case from a stored "false". Both keys and the loading time have to be set before the
        // base SetUp brings the objects up.
        if (welcomeBonus) engine::Prefs::SetString("welcomeBonus", welcomeBonus);
        if (agreement) engine::Prefs::SetString("useragreement", agreement);
        loadingTime = 3;
        RemoteConfigFixture::SetUp();
    }
};

// The clock is checked at 0.9, 1.1 and 3.1 seconds, on either side of the agreement's one second
// and past the loading time of 3. With no bonus paid yet, the welcome popup appears at that point
// and the menu scene is not loaded.
TEST_F(FirstRun, TheAgreementOpensAfterOneSecondAndTheWelcomeBonusAfterTheLoadingTime) {
    Start(nullptr, nullptr);
    EXPECT_TRUE(engine::Application::screenAwake());
    EXPECT_EQ(config->bundleIdentifier, "com.rampline.game");
    h.RunFor(0.9);
    EXPECT_FALSE(config->UserAgreementPage->activeSelf());
    h.RunFor(0.2);
    EXPECT_TRUE(config->UserAgreementPage->activeSelf());
    EXPECT_FALSE(config->loadingPage->activeSelf());
    EXPECT_FALSE(config->welcomeBonusPopup->activeSelf());
    h.RunFor(2.0);
    EXPECT_TRUE(config->welcomeBonusPopup->activeSelf());
    EXPECT_NE(h.ActiveSceneName(), "MenuScene");
}

TEST_F(FirstRun, APaidWelcomeBonusLoadsTheNextSceneAfterTheLoadingTime) {
    Start("true", "true");
    // Ends 0.1 seconds before the loading time, so the wait of 0.2 that follows spans the moment
    // of the scene change.
    h.RunFor(2.9);
    EXPECT_FALSE(config->UserAgreementPage->activeSelf());
    EXPECT_NE(h.ActiveSceneName(), "MenuScene");
    EXPECT_TRUE(h.RunUntilScene("MenuScene", 0.2));
    EXPECT_FALSE(config->welcomeBonusPopup->activeSelf());
}

// A stored "false" is treated as not yet accepted. The open agreement does not hold up the scene
// change, which still comes within 1.1 + 2.0 = 3.1 seconds.
TEST_F(FirstRun, APaidWelcomeBonusStillOpensAnAgreementNotYetAccepted) {
    Start("true", "false");
    h.RunFor(1.1);
    EXPECT_TRUE(config->UserAgreementPage->activeSelf());
    EXPECT_NE(h.ActiveSceneName(), "MenuScene");
    EXPECT_TRUE(h.RunUntilScene("MenuScene", 2.0));
}

}  // namespace

namespace {

// The game's own objects from its first scene, with the pages that report themselves.
TEST(PageActionWiring, ThePagesReportThemselvesAndInterstitialsReachTheAdMediator) {
    harness::Harness h;
    h.LoadScene("Splash");
    h.Step();
    game::Gameconfigs* config = game::Gameconfigs::instance.get();
    ASSERT_NE(config, nullptr);
    ASSERT_TRUE(game::AdsController::instance);
    config->showAds = 1;
    // Only positions 3 and 4 are on, the ones that level complete and level fail depend on.
    config->adsInPageType = {0, 0, 0, 1, 1, 0};
    // Every interstitial request marks the mediator as showing one, whether or not a network fills it.
    game::AdsController& ads = *game::AdsController::instance;

    game::ModeSelectManager::modetype = game::ModeType::Levels;
    game::GameEnumsManager::currentLevelNumber = 4;
    h.LoadScene("LevelComplete");
    h.Step(2);
    EXPECT_EQ(config->levelNumber, 4);
    EXPECT_TRUE(ads.isShowingInterstitial);
    // Cleared by hand so that the flag seen after the next scene must come from the fail page's
    // own request.
    ads.isShowingInterstitial = false;
    h.LoadScene("LevelFail");
    h.Step(2);
    // The fail page reports level 1 although currentLevelNumber was set to 4, so the 4 left by the
    // complete page must have been replaced.
    EXPECT_EQ(config->levelNumber, 1);
    EXPECT_TRUE(ads.isShowingInterstitial);
}

}  // namespace

namespace {

TEST(PageActionWiring, TheMenuSchedulesTheMenuAdAndCoinsReachTheLevelSelectionText) {
    harness::Harness h;
    // Both keys are stored before the splash scene loads, so the start goes on to the menu without
    // the agreement or the welcome bonus.
    engine::Prefs::SetString("welcomeBonus", "true");
    engine::Prefs::SetString("useragreement", "true");
    h.LoadScene("Splash");
    game::Gameconfigs* config = game::Gameconfigs::instance.get();
    ASSERT_NE(config, nullptr);
    config->showMenuAd = 1;
    ASSERT_TRUE(h.RunUntilScene("MenuScene", 1.5));
    h.RunFor(config->menuAdDelay + 0.2);
    EXPECT_TRUE(config->menuAdPopup->activeSelf()) << "the menu's page actions schedule the menu ad";
    // The config object outlives the scene change but the loading page does not. The handle tests
    // false once its object is gone, so code that runs after the splash has to check it before
    // use.
    EXPECT_FALSE(config->loadingPage) << "the title card went with the splash";

    game::GameEnumsManager::SetTotalCoins(100);
    h.LoadScene("LevelSelection");
    h.Step();
    // Nothing is hooked up by the test here. The text changes only if the level selection page
    // made its own coin text known.
    game::Gameconfigs::AddCoinsInPages(50);
    EXPECT_EQ(game::GameEnumsManager::TotalCoins(), 150);
    auto* page = game::LevelSelectionManager::Instance.get();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->totalCoinsText->text, "150");
}

}  // namespace

namespace {

TEST(PageActionWiring, TheBackKeyOpensThePromotedGamesOnAnyPage) {
    harness::Harness h;
    engine::Prefs::SetString("welcomeBonus", "true");
    engine::Prefs::SetString("useragreement", "true");
    h.LoadScene("Splash");
    game::Gameconfigs* config = game::Gameconfigs::instance.get();
    ASSERT_TRUE(h.RunUntilScene("MenuScene", 1.5));
    // The bundled menu-ad document comes in on the download thread's time; the links set below
    // must not be overwritten by it afterwards, so it is waited for.
    for (int i = 0; i < 2000 && !std::filesystem::exists(h.dataDir() / "adsetup.xml"); ++i) {
        // The download runs on a real thread, which simulated time does not move forward, so this
        // loop sleeps for real between frames. It gives up after 2000 rounds, at least two
        // seconds.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        h.Step();
    }
    h.Step();
    h.LoadScene("LevelSelection");
    config->showExitPage = 1;
    config->ExitAdImgLink1.clear();
    config->ExitAdImgLink2 = "https://play.google.com/store/apps/details?id=two";
    // The key is held for one frame and released before the next, so the exit page opens from a
    // single press.
    h.engine().input().SetKey(engine::Key::Escape, true);
    h.Step();
    h.engine().input().SetKey(engine::Key::Escape, false);
    h.Step();
    ASSERT_TRUE(h.IsActive("ExitWithInternet"));
    // The press itself succeeds because the button is there and can be pressed. The empty link
    // then opens nothing, which is why the list below holds the second game's address alone.
    EXPECT_TRUE(h.Press("ExitAdImg1")) << "a game whose link was never read";
    EXPECT_TRUE(h.Press("ExitAdImg2"));
    EXPECT_EQ(h.openedUrls(), std::vector<std::string>{config->ExitAdImgLink2});
    // Answering no must close the exit page and leave the player on the page where the back key
    // was pressed.
    ASSERT_TRUE(h.Press("ExitWithInternetNoBtn"));
    h.Step();
    EXPECT_FALSE(h.IsActive("ExitWithInternet"));
    EXPECT_EQ(h.ActiveSceneName(), "LevelSelection");
}

}  // namespace
