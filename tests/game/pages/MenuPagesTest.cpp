// The main menu, mode selection, the settings panel and the exit pages: where each button
// leads, what it sets, and that a second press during a scene change does nothing.
#include <gtest/gtest.h>

#include <functional>

#include "Harness.h"
#include "engine/DisplaySettings.h"
#include "engine/Application.h"
#include "engine/MethodTable.h"
#include "engine/Prefs.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigation.h"
#include "pages/MenuManager.h"
#include "pages/ModeSelectManager.h"
#include "progress/GameEnumsManager.h"
#include "vehicle/VehicleSettings.h"

namespace {

using game::GameEnumsManager;
using game::ModeSelectManager;
using game::ModeType;

TEST(MenuPages, EachButtonLeadsToItsSceneAndSetsTheMode) {
    // The mode a case starts with, so a button that must not change it is seen not to.
    constexpr ModeType kBefore = ModeType::multiplayer;
    // One button and what it must do. With viaLoading the Loading scene comes first and the target
    // waits in _SceneToLoad; otherwise the target loads directly and _SceneToLoad keeps the value
    // it had.
    struct Case {
        const char* page;
        const char* button;
        bool viaLoading;
        const char* scene;
        ModeType mode;
        // Set only for the special event, whose button stays shut until its countdown is over.
        bool waitsOutCountdown = false;
    };
    const Case cases[] = {
        {"MenuScene", "PlayBtn", false, "LevelSelection", kBefore},
        {"MenuScene", "ModesBtn", false, "ModeSelection", kBefore},
        {"ModeSelection", "BackBtn", false, "MenuScene", kBefore},
        {"ModeSelection", "SinglePlayerSelectBtn", true, "CharacterSelection", ModeType::freeRoam},
        {"ModeSelection", "CareerModeBtn", true, "LevelSelection", ModeType::Levels},
        {"ModeSelection", "SpecialEventBtn", true, "CharacterSelection", ModeType::specialEvent, true},
    };
    harness::Harness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.page) + " " + c.button);
        // Both statics are put back for each case, since they outlive a scene change and would
        // carry over from the case before.
        ModeSelectManager::modetype = kBefore;
        GameEnumsManager::_SceneToLoad = "MenuScene";
        h.LoadScene(c.page);
        h.Step();
        if (c.waitsOutCountdown) {
            // The countdown takes 5 seconds, so 6 are enough to end it; the step lets the button
            // take notice.
            h.AdvanceClock(std::chrono::seconds{6});
            h.Step();
        }
        ASSERT_TRUE(h.Press(c.button));
        h.Step();
        EXPECT_EQ(h.ActiveSceneName(), c.viaLoading ? "Loading" : c.scene);
        EXPECT_EQ(GameEnumsManager::_SceneToLoad, c.viaLoading ? c.scene : "MenuScene");
        EXPECT_TRUE(h.RunUntilScene(c.scene, 2));
        EXPECT_EQ(ModeSelectManager::modetype, c.mode);
    }
}

// PlayBtn does not set a mode, so a fresh launch reaches the levels in the mode it began with,
// free roam. The coins are stored once, before the first page, and each page has to read them for
// itself.
TEST(MenuPages, AFreshLaunchPlaysOnInFreeRoamAndThePagesShowTheStoredCoins) {
    harness::Harness h;
    engine::Prefs::SetInt("coins", 4321);
    for (const char* page : {"MenuScene", "ModeSelection", "LevelSelection"}) {
        h.LoadScene(page);
        h.Step();
        EXPECT_EQ(h.TextOf("CoinsAmount"), "4321") << page;
    }
    h.LoadScene("MenuScene");
    h.Step();
    ASSERT_TRUE(h.Press("PlayBtn"));
    ASSERT_TRUE(h.RunUntilScene("LevelSelection", 1));
    EXPECT_EQ(ModeSelectManager::modetype, ModeType::freeRoam);
}

TEST(MenuPages, ASecondPressDuringASceneChangeDoesNothing) {
    harness::Harness h;
    int loads = 0;
    // Counts the scenes that really load, which shows up a second change that the final scene's
    // name would hide.
    engine::SceneManager::AddSceneLoadedListener([&loads](engine::Scene&) { ++loads; });
    h.LoadScene("ModeSelection");
    h.Step();
    // Loading the page itself was counted too, so the count starts again here.
    loads = 0;
    // The three presses come without a step between them, so the change has been asked for but has
    // not happened. The first must win completely: SinglePlayerSelectBtn would otherwise leave the
    // mode at free roam, and BackBtn would lead to the menu.
    ASSERT_TRUE(h.Press("CareerModeBtn"));
    ASSERT_TRUE(h.Press("SinglePlayerSelectBtn"));  // the same frame, before the change happens
    ASSERT_TRUE(h.Press("BackBtn"));
    ASSERT_TRUE(h.RunUntilScene("LevelSelection", 2));
    EXPECT_EQ(ModeSelectManager::modetype, ModeType::Levels);
    EXPECT_EQ(loads, 2) << "Loading, then level selection; nothing else";

    h.LoadScene("MenuScene");
    h.Step();
    // The same rule for a change that does not go through Loading: PlayBtn comes second and must
    // not replace the mode page with level selection.
    ASSERT_TRUE(h.Press("ModesBtn"));
    ASSERT_TRUE(h.Press("PlayBtn"));
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), "ModeSelection");
}

// The panel opens somewhere between 0.3 and 0.4 after the press, so both sides are checked. The
// menu stays up until then, and the two pages change places together. Closing has no such delay
// and is done after one step.
TEST(SettingsPanel, OpensAfterADelayShowsTheCoinsAndClosesBackToTheMenu) {
    harness::Harness h;
    engine::Prefs::SetInt("coins", 250);
    h.LoadScene("MenuScene");
    h.Step();
    ASSERT_TRUE(h.Press("SettingsBtn"));
    h.RunFor(0.3);
    EXPECT_FALSE(h.IsActive("SettingsPage")) << "not at once";
    EXPECT_TRUE(h.IsActive("MenuPage"));
    h.RunFor(0.1);
    EXPECT_TRUE(h.IsActive("SettingsPage"));
    EXPECT_FALSE(h.IsActive("MenuPage"));
    // The panel's coin text is checked a frame after the panel has come up.
    h.Step();
    EXPECT_EQ(h.TextOf("SettingsCoinsAmount"), "250");

    auto* menu = game::MenuManager::instance.get();
    ASSERT_NE(menu, nullptr);
    // The method is called by its name, with the coins to add as its argument: 250 + 100 = 350,
    // which must reach both the menu's text and the stored balance.
    engine::CallMethod(*menu, "UpdateCoinsText", 100);
    EXPECT_EQ(h.TextOf("CoinsAmount"), "350");
    EXPECT_EQ(GameEnumsManager::TotalCoins(), 350);

    ASSERT_TRUE(h.Press("CloseBtn"));
    h.Step();
    EXPECT_FALSE(h.IsActive("SettingsPage"));
    EXPECT_TRUE(h.IsActive("MenuPage"));
    EXPECT_TRUE(h.Press("PlayBtn")) << "the menu's buttons work again";
}

// Rate opens the store and leaves the popup up, No closes it and the game goes on, and Yes asks to
// quit. Yes comes last, since the loop expects that no quit has been requested so far.
TEST(ExitPages, RateOpensTheStorePageStayClosesAndYesQuits) {
    harness::Harness h;
    h.LoadScene("Splash");  // the exit pages come with the objects of the whole run
    h.Step();
    for (const char* popup : {"ExitWithInternet", "ExitWithoutInternet"}) {
        SCOPED_TRACE(popup);
        const std::string name = popup;
        // Nothing in this test asks to exit, so the popup is switched on by hand.
        h.FindAny(name)->SetActive(true);
        h.Step();
        ASSERT_TRUE(h.Press(name + "RateBtn"));
        ASSERT_TRUE(h.Press(name + "NoBtn"));
        h.Step();
        EXPECT_FALSE(h.IsActive(name));
        EXPECT_FALSE(engine::Application::quitRequested());
    }
    const std::string store = "https://play.google.com/store/apps/details?id=com.rampline.game";
    // One link for each of the two popups, which proves that No opened none.
    EXPECT_EQ(h.openedUrls(), (std::vector<std::string>{store, store}));

    h.FindAny("ExitWithoutInternet")->SetActive(true);
    h.Step();
    ASSERT_TRUE(h.Press("ExitWithoutInternetYesBtn"));
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST(MenuPages, TheKeyboardWalksTheMenuAndTheLevelsAndPresses) {
    harness::Harness h;
    engine::Prefs::SetInt("levels", 7);
    // The key goes down for one frame and up for the next, so tapping the same key twice counts as
    // two presses.
    auto tap = [&](engine::Key key) {
        h.engine().input().SetKey(key, true);
        h.Step();
        h.engine().input().SetKey(key, false);
        h.Step();
    };
    auto focused = [] {
        engine::Button* b = engine::FocusNavigation::focused();
        // Nothing may have the focus, in which case the name is empty and the comparison fails
        // without a crash.
        return b ? b->gameObject().name() : std::string();
    };
    h.LoadScene("MenuScene");
    h.RunFor(1.5);  // the entrance has brought the buttons in
    // The first key on a page only brings up the focus at its starting button. It takes the second
    // NavDown to move, which is why two of them are needed before NavRight reaches the settings.
    tap(engine::Key::NavDown);
    EXPECT_EQ(focused(), "PlayBtn") << "the focus starts on play";
    tap(engine::Key::NavDown);
    tap(engine::Key::NavRight);
    EXPECT_EQ(focused(), "SettingsBtn");
    tap(engine::Key::NavUp);
    EXPECT_EQ(focused(), "PlayBtn");
    tap(engine::Key::NavSubmit);
    ASSERT_TRUE(h.RunUntilScene("LevelSelection", 1));

    h.RunFor(1.5);
    // As on the menu, the first key places the focus and does not move it, whatever its direction.
    tap(engine::Key::NavRight);
    EXPECT_EQ(focused(), "Level7") << "the latest open level first";
    tap(engine::Key::NavDown);
    EXPECT_EQ(focused(), "Level7") << "the levels below are locked";
    // Up and left stay among the open levels, so the focus does move here, unlike the step down
    // before.
    tap(engine::Key::NavUp);
    tap(engine::Key::NavLeft);
    EXPECT_EQ(focused(), "Level1");
    tap(engine::Key::NavSubmit);
    EXPECT_EQ(GameEnumsManager::currentLevelNumber, 1);
    EXPECT_TRUE(h.RunUntilScene("Carselection", 2));
}

}  // namespace

namespace {

// A settings switch with its label texts before and after one press. The stored function tells
// whether the setting has left its default, so it must be false at first whichever way the setting
// starts.
struct Switch {
    const char* button;
    const char* label;  // the label's object
    std::function<bool()> stored;
    const char* before;
    const char* after;
};

// Each switch of the settings flips its setting in the store and says so on its label; a
// second press flips it back.
TEST(SettingsPanel, TheControlsFullscreenAndVsyncSwitchesFlipTheirStoredSetting) {
    harness::Harness h;
    h.LoadScene("MenuScene");
    h.Step();
    ASSERT_TRUE(h.Press("SettingsBtn"));
    // Long enough for the panel's opening delay to pass.
    h.RunFor(1);
    const Switch switches[] = {
        {"ControlTypeBtn", "ControlTypeBtnLabel",
         [] { return vehicle::VehicleSettings::controlType() == vehicle::ControlType::OnScreen; },
         "CONTROLS: KEYS & PAD", "CONTROLS: ON SCREEN"},
        {"FullscreenBtn", "FullscreenBtnLabel", [] { return engine::DisplaySettings::fullscreen(); }, "FULLSCREEN: OFF",
         "FULLSCREEN: ON"},
        {"VsyncBtn", "VsyncBtnLabel", [] { return !engine::DisplaySettings::vsync(); }, "VSYNC: ON", "VSYNC: OFF"},
    };
    // Each switch is pressed twice and so ends at its default, which leaves nothing behind for the
    // next one.
    for (const Switch& s : switches) {
        SCOPED_TRACE(s.button);
        EXPECT_FALSE(s.stored());
        EXPECT_EQ(h.TextOf(s.label), s.before);
        ASSERT_TRUE(h.Press(s.button));
        h.Step();
        EXPECT_TRUE(s.stored());
        EXPECT_EQ(h.TextOf(s.label), s.after);
        ASSERT_TRUE(h.Press(s.button));
        h.Step();
        EXPECT_FALSE(s.stored());
    }
    // The keys page takes the place of the settings page, and its back button returns to the
    // settings, not to the menu.
    ASSERT_TRUE(h.Press("KeysBtn"));
    h.Step();
    EXPECT_TRUE(h.IsActive("ControlsPage"));
    EXPECT_FALSE(h.IsActive("SettingsPage"));
    ASSERT_TRUE(h.Press("ControlsBackBtn"));
    h.Step();
    EXPECT_TRUE(h.IsActive("SettingsPage"));
}

}  // namespace
