// The page buttons that reach the remote configuration (share, more games, rate, the social
// rewards popup, the settings panel's language popup), the toasts of the result pages, the menu's reports to the page actions and the
// special-event entry, in the game as it starts from the splash.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Harness.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigation.h"
#include "gameplay/InGameManager.h"
#include "pages/LevelComplete.h"
#include "pages/ModeSelectManager.h"
#include "progress/GameEnumsManager.h"
#include "remoteconfig/Gameconfigs.h"
#include "remoteconfig/OrchidMoreGames.h"
#include "remoteconfig/PageActionHooks.h"
#include "remoteconfig/RemoteSettings.h"
#include "rewards/SpecialEvent.h"

namespace {

using game::GameEnumsManager;
using game::Gameconfigs;
using game::ModeSelectManager;
using game::ModeType;

// A returning player's run, on the menu with the objects that last the whole run.
struct PageWiring : ::testing::Test {
    // A fixture member is built anew for each test, so prefs, links and toasts start fresh every
    // time.
    harness::Harness h;

    // Both prefs are stored before the splash loads, so the run already starts with the agreement
    // given and the welcome bonus had. The objects asserted here are dereferenced by the tests
    // without a check; a failed ASSERT in SetUp keeps the test body from running.
    void SetUp() override {
        engine::Prefs::SetString(Gameconfigs::useragreement, "true");
        engine::Prefs::SetString(Gameconfigs::welcomeBonus, "true");
        h.LoadScene("Splash");
        ASSERT_TRUE(h.RunUntilScene("MenuScene", 3));
        ASSERT_TRUE(Gameconfigs::instance);
        ASSERT_TRUE(game::OrchidMoreGames::instance);
        h.RunFor(0.5);  // the menu has started
    }

    // The bundled configuration comes in on the download thread's time and sets the ad switches;
    // a test that sets them itself waits for it (the menu-ad document is fetched after its read).
    void WaitForTheBundledConfiguration() {
        // The sleep is real time, because the download runs on another thread and stepping the
        // game alone would not wait for it. The step lets the game take in what has arrived. The
        // file's existence is the sign that the configuration has been read. After 2000 rounds the
        // wait ends without failing.
        for (int i = 0; i < 2000 && !std::filesystem::exists(h.dataDir() / "adsetup.xml"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            h.Step();
        }
        h.Step();
    }

    void Open(const char* scene) {
        h.LoadScene(scene);
        h.RunFor(1.5);  // the page's entrance has brought its buttons in
    }

    // The expected link is built from the current settings, not written out, so a change of
    // configuration does not break the tests.
    static std::string StorePage() {
        return game::RemoteSettings::Current().StoreDetailsPage(engine::Application::identifier());
    }
    static std::string DeveloperPage() { return game::RemoteSettings::Current().DeveloperPage(); }
};

TEST_F(PageWiring, TheResultPagesShareOpenTheStoreAndHideTheLevelCompleteAd) {
    struct Case {
        const char* page;
        const char* button;
        bool shares;
        const char* opens;  // "" for no link
    };
    // The table keeps pointers into these two strings, so they must live as long as it does.
    const std::string store = StorePage();
    const std::string developer = DeveloperPage();
    const Case cases[] = {
        {"LevelComplete", "ShareBtn", true, ""},    {"LevelComplete", "MoreGamesBtn", false, developer.c_str()},
        {"LevelComplete", "RateUsBtn", false, store.c_str()}, {"LevelFail", "ShareBtn", true, ""},
        {"LevelFail", "MoreGamesBtn", false, developer.c_str()}, {"LevelFail", "RateUsBtn", false, store.c_str()},
    };
    ModeSelectManager::modetype = ModeType::multiplayer;  // a page that pays and goes nowhere by itself
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.button);
        Open(c.page);
        engine::GameObject& lcAd = *game::OrchidMoreGames::instance->lcAdObj;
        // The ad is switched on by hand for each case, so finding it off afterwards is the
        // button's doing.
        lcAd.SetActive(true);
        // The lists keep growing across the cases. The links are copied, not referenced, so the
        // press cannot change what it is compared with; a button that shares must leave them
        // untouched.
        const std::size_t shared = h.sharedMessages().size();
        const std::vector<std::string> opened = h.openedUrls();
        ASSERT_TRUE(h.Press(c.button));
        h.Step();
        EXPECT_EQ(h.sharedMessages().size(), shared + (c.shares ? 1 : 0));
        std::vector<std::string> expected = opened;
        if (*c.opens) expected.emplace_back(c.opens);
        EXPECT_EQ(h.openedUrls(), expected);
        EXPECT_FALSE(lcAd.activeSelf()) << "every button of the page hides the level-complete ad";
        EXPECT_EQ(h.ActiveSceneName(), c.page) << "the page stays";
    }
}

TEST_F(PageWiring, LeavingTheLevelCompletePageToastsTheCoinsAdded) {
    struct Case {
        ModeType mode;
        int level;
        int finalScore;
        const char* button;
        std::vector<std::string> toasts;
    };
    // Level modes pay by the level, 250 for level 1 and 350 for level 3, while free roam pays the
    // final score of 700.
    const Case cases[] = {
        {ModeType::Levels, 3, 0, "NextBtn", {"350 Coins Added Successfully"}},
        {ModeType::Levels, 1, 0, "HomeBtn", {"250 Coins Added Successfully"}},
        {ModeType::freeRoam, 1, 700, "RetryBtn", {"700 Coins Added Successfully"}},
        {ModeType::multiplayer, 1, 0, "HomeBtn", {"250 Coins Added Successfully"}},  // a ghost race pays its level
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ModeSelectManager::modetype = c.mode;
        GameEnumsManager::currentLevelNumber = c.level;
        // These statics outlive the page, so each case sets them before the page opens and works
        // out its coins.
        game::InGameManager::FinalScore = c.finalScore;
        game::InGameManager::SetIngameSessions(0);
        Open("LevelComplete");
        const std::size_t before = h.toasts().size();
        ASSERT_TRUE(h.Press(c.button));
        // Takes only the toasts added since the press. There is no step between, so the toast must
        // come with the press itself, and comparing the whole list also catches a second one.
        const std::vector<std::string> shown(h.toasts().begin() + static_cast<std::ptrdiff_t>(before), h.toasts().end());
        EXPECT_EQ(shown, c.toasts);
    }
}

TEST_F(PageWiring, TheFreeGiftButtonsOfTheMenuAndTheGaragesOpenTheSocialRewards) {
    ModeSelectManager::modetype = ModeType::freeRoam;
    engine::Prefs::SetInt("carselectionsession", 1);  // the yard's intro has played
    // The last two names differ in one capital letter and are two separate scenes.
    for (const char* page : {"MenuScene", "Carselection", "CarSelection"}) {
        SCOPED_TRACE(page);
        Open(page);
        // The popup belongs to the object that lasts the whole run, not to the page. It would stay
        // up into the next page, so it is switched off by hand at the end of each round.
        engine::GameObject& popup = *Gameconfigs::instance->RewardsPopup;
        EXPECT_FALSE(popup.activeSelf());
        ASSERT_TRUE(h.Press("FreeGiftBtn"));
        h.Step();
        EXPECT_TRUE(popup.activeSelf());
        EXPECT_EQ(h.ActiveSceneName(), page);
        popup.SetActive(false);
    }
}

TEST_F(PageWiring, TheMenusStoreLinksOpenAndHideTheSmallIcon) {
    auto& more = *game::OrchidMoreGames::instance;
    more.showLcAd = 1;
    const std::string store = StorePage();
    const std::string developer = DeveloperPage();
    for (const auto& [button, link] : {std::pair{"MoreGames", developer}, std::pair{"RateUsBtn", store}}) {
        // One icon is switched on at random and its index kept in randNum. Checking that it is up
        // first gives meaning to the check that all of them are down after the press.
        more.EnableRandomMGIcon();
        ASSERT_TRUE(more.moreGamesIcon[static_cast<std::size_t>(more.randNum)]->activeSelf());
        ASSERT_TRUE(h.Press(button));
        EXPECT_EQ(h.openedUrls().back(), link) << button;
        for (const auto& icon : more.moreGamesIcon) EXPECT_FALSE(icon->activeSelf()) << button;
    }
}

TEST_F(PageWiring, TheSettingsPanelOpensTheMakersGamesAndTheLanguagePopupThatClosesBackToIt) {
    ASSERT_TRUE(h.Press("SettingsBtn"));
    h.RunFor(1);
    ASSERT_TRUE(h.IsActive("SettingsPage"));
    ASSERT_TRUE(h.Press("MoreGamesBtn"));
    EXPECT_EQ(h.openedUrls(), (std::vector<std::string>{DeveloperPage()}));
    EXPECT_TRUE(h.IsActive("SettingsPage")) << "the panel stays";

    // Names are gathered in a set, so the order of the buttons does not matter. Comparing whole
    // sets fails for a missing button of the popup as well as for one of the panel that can still
    // be reached.
    auto selectable = [] {
        std::set<std::string> names;
        for (engine::Button* b : engine::FocusNavigation::Selectable()) names.insert(b->gameObject().name());
        return names;
    };
    ASSERT_TRUE(Gameconfigs::instance->LanguagesPopup);
    engine::GameObject& popup = *Gameconfigs::instance->LanguagesPopup;
    // Eight buttons in all: the close button and one for each of the seven languages.
    std::set<std::string> popupButtons{"LanguagesCloseBtn"};
    for (const char* code : {"en", "de", "fr", "es", "pt_BR", "pl", "ru"}) popupButtons.insert(std::string("Language_") + code);
    // The second round shows that closing leaves the panel able to open the popup again.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(h.Press("LanguageBtn"));
        h.Step();
        EXPECT_TRUE(popup.activeInHierarchy());
        EXPECT_EQ(selectable(), popupButtons) << "the popup keeps taps and keys from the panel under it";
        ASSERT_TRUE(h.Press("Language_en"));
        h.Step();
        EXPECT_TRUE(popup.activeSelf()) << "choosing a language keeps the popup up to show the change";
        ASSERT_TRUE(h.Press("LanguagesCloseBtn"));
        h.Step();
        EXPECT_FALSE(popup.activeSelf());
        EXPECT_TRUE(h.IsActive("SettingsPage"));
        EXPECT_TRUE(h.IsActive("LanguageBtn")) << "back on the panel, which opens the popup again";
    }
    // The one link is that of MoreGamesBtn from the start of the test.
    EXPECT_EQ(h.openedUrls().size(), 1u) << "choosing the language opens no link";
}

TEST_F(PageWiring, TheMenuReportsOnceWhenItOpensAndAgainEachTimeItsPanelComesBack) {
    int interstitials = 0;
    // The hook is replaced by a counter, so a report from the menu can be seen without showing an
    // ad.
    game::PageActionHooks::Get().showInterstitialAd = [&interstitials] { ++interstitials; };
    // The configuration sets the same switches as the lines below. If it arrived after them, it
    // would overwrite the test's values.
    WaitForTheBundledConfiguration();
    Gameconfigs::instance->showAds = 1;
    // Of the page types only the first, the menu's, may show an ad.
    Gameconfigs::instance->adsInPageType = {1, 0, 0, 0, 0, 0};
    // The menu already started once in SetUp, before the counter was in place, so it is loaded
    // again to have its start counted.
    h.LoadScene("MenuScene");
    h.RunFor(1);
    EXPECT_EQ(interstitials, 1) << "the menu's start, and no second report from its panel";
    // The start has counted 1. On visit 1 it stays 1 while the settings are open and becomes 2 on
    // closing; visit 2 goes from 2 to 3.
    for (int visit = 1; visit <= 2; ++visit) {
        ASSERT_TRUE(h.Press("SettingsBtn"));
        h.RunFor(1);
        EXPECT_EQ(interstitials, visit) << "the settings panel is no menu";
        ASSERT_TRUE(h.Press("CloseBtn"));
        h.Step();
        EXPECT_EQ(interstitials, visit + 1);
    }
}

TEST_F(PageWiring, TheSpecialEventOpensWhenItsCountdownIsOver) {
    // Opening runs the page for 1.5, yet the full 5 seconds are still shown below: the countdown
    // follows the clock that AdvanceClock moves, not the frames.
    Open("ModeSelection");
    engine::GameObject& entry = *h.Find("SpecialEventBtn");
    EXPECT_FALSE(entry.GetComponent<engine::Button>()->interactable);
    EXPECT_EQ(h.TextOf("SpecialEventBtnLabel"), "0h00m05s");
    EXPECT_EQ(h.TextOf("SpecialEventBtnTitle"), "SPECIAL EVENT") << "the countdown has a text of its own";
    // Press reports true here although the button is not interactable, so this assertion does not
    // show that anything happened. The scene and the mode checked next show that nothing did.
    ASSERT_TRUE(h.Press("SpecialEventBtn"));
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), "ModeSelection") << "a press during the countdown does nothing";
    EXPECT_NE(ModeSelectManager::modetype, ModeType::specialEvent);

    // 5 - 3 leaves 2 seconds. The next 3 go past the end by one, and the label must say Ready, not
    // a negative time.
    h.AdvanceClock(std::chrono::seconds{3});
    h.Step();
    EXPECT_EQ(h.TextOf("SpecialEventBtnLabel"), "0h00m02s");
    h.AdvanceClock(std::chrono::seconds{3});
    h.Step();
    EXPECT_EQ(h.TextOf("SpecialEventBtnLabel"), "Ready");
    ASSERT_TRUE(h.Press("SpecialEventBtn"));
    ASSERT_TRUE(h.RunUntilScene("CharacterSelection", 2));
    EXPECT_EQ(ModeSelectManager::modetype, ModeType::specialEvent);

    Open("ModeSelection");
    // The button is looked up again, because the earlier reference belongs to a page that has
    // since been replaced.
    EXPECT_FALSE(h.Find("SpecialEventBtn")->GetComponent<engine::Button>()->interactable)
        << "every opening of the page starts the countdown again";
}

TEST_F(PageWiring, ASpecialEventsLevelCompleteLengthensTheWaitOfAnEntryThatIsOpen) {
    engine::GameObject& entry = engine::GameObject::Create("SpecialEventEntry");
    // Loading LevelComplete would otherwise destroy the entry, and with it the component that the
    // event reference points to.
    engine::GameObject::DontDestroyOnLoad(&entry);
    auto& event = entry.AddComponent<game::SpecialEvent>();
    event.myTimerPref = "entryTimer";
    for (ModeType mode : {ModeType::Levels, ModeType::specialEvent}) {
        // Put back for each mode, so the wait raised in one round cannot pass for the result of
        // another.
        event.msToWait = 5000;
        ModeSelectManager::modetype = mode;
        GameEnumsManager::currentLevelNumber = 12;
        Open("LevelComplete");
        // Finishing a special event raises the wait from 5000 to 60000 milliseconds; finishing an
        // ordinary level leaves it alone.
        EXPECT_EQ(event.msToWait, mode == ModeType::specialEvent ? 60000 : 5000) << static_cast<int>(mode);
    }
    // The step lets the destruction take effect before the page opens again, so the last check
    // really runs with no entry left.
    engine::GameObject::Destroy(&entry);
    h.Step();
    ModeSelectManager::modetype = ModeType::specialEvent;
    Open("LevelComplete");
    EXPECT_EQ(h.TextOf("LevelScoreText"), "1400") << "with no entry open the page goes on as usual";
}

}  // namespace
