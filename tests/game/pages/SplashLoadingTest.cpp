/*
 * Checks the way from the splash through the loading page to a target scene, frame by frame. The
 * loading page waits, starts an asynchronous load of _SceneToLoad, and draws its progress until
 * the scene changes. The splash goes to the menu by itself after a configured time, unless
 * something else has changed the scene first. Names are looked up in the scene table, and an
 * unknown one leads to the menu.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/SceneManager.h"
#include "engine/ui/Graphic.h"
#include "pages/LoadingPage.h"
#include "progress/GameEnumsManager.h"
#include "remoteconfig/Gameconfigs.h"

namespace {

TEST(LoadingPage, BarAndTextFollowTheProgress) {
    struct Case {
        float progress;
        float fill;
        const char* text;
    };
    const Case cases[] = {{0.0f, 0.0f, "0%"}, {0.45f, 0.5f, "50%"}, {0.3f, 1.0f / 3, "33%"},
                          {0.9f, 1.0f, "100%"}, {1.0f, 1.0f, "100%"}};
    for (const Case& c : cases) {
        EXPECT_NEAR(game::LoadingPage::FillFor(c.progress), c.fill, 1e-6f) << c.progress;
        EXPECT_EQ(game::LoadingPage::TextFor(c.progress), c.text) << c.progress;
    }
}

TEST(LoadingPage, WaitsHalfASecondThenLoadsTheTargetWithAMovingBar) {
    harness::Harness h;
    game::GameEnumsManager::_SceneToLoad = "LevelSelection";
    h.LoadScene("Loading");
    auto* page = h.Find("LoadingPage")->GetComponent<game::LoadingPage>();
    auto* bar = h.Find("ProgressBar")->GetComponent<engine::Image>();
    // Stops just short of the half second, while the load must not have begun.
    h.RunFor(0.45);
    EXPECT_FALSE(page->_AsyncProcess) << "nothing loads during the first half second";
    EXPECT_EQ(bar->fillAmount, 0.0f);

    std::vector<std::string> texts;  // as drawn after each frame
    // The text is read before each step, because the page is gone once the scene changes. Only
    // changed values are kept, and the 120-frame limit ends the loop if the load never finishes.
    for (int frame = 0; frame < 120 && h.ActiveSceneName() == "Loading"; ++frame) {
        if (texts.empty() || texts.back() != h.TextOf("LoadingText")) texts.push_back(h.TextOf("LoadingText"));
        h.Step();
    }
    EXPECT_EQ(h.ActiveSceneName(), "LevelSelection");
    ASSERT_GE(texts.size(), 3u) << "the bar moves through several values";
    EXPECT_EQ(texts.back(), "100%");
}

TEST(SceneFlow, AReturningPlayerGoesFromTheSplashStraightToTheMenu) {
    harness::Harness h;
    engine::Prefs::SetString("useragreement", "true");
    engine::Prefs::SetString("welcomeBonus", "true");
    h.LoadScene("Splash");
    EXPECT_EQ(h.TextOf("Title"), "RAMPLINE");
    // Together with the next 0.2 this brackets the hand-over: not yet at 0.9 seconds, done by
    // about 1.1.
    h.RunFor(0.9);
    EXPECT_EQ(h.ActiveSceneName(), "Splash");
    ASSERT_TRUE(h.RunUntilScene("MenuScene", 0.2)) << "after the remote configuration's loading time";
    h.RunFor(3);
    EXPECT_EQ(h.ActiveSceneName(), "MenuScene") << "and nothing loads after it";
}

TEST(SceneFlow, TheLoadingPageLoadsTheMenuWhenNoTargetWasSet) {
    harness::Harness h;
    h.LoadScene("Loading");
    ASSERT_TRUE(h.RunUntilScene("MenuScene", 2.0)) << "_SceneToLoad starts as MenuScene";
}

// Carselection and CarSelection are both names in the table. The active scene must report exactly
// the spelling it was loaded by.
TEST(SceneFlow, EveryGameSceneNameIsInTheTable) {
    harness::Harness h;
    for (const char* name : {"Loading", "MenuScene", "ModeSelection", "LevelSelection", "Carselection", "CarSelection",
                             "CharacterSelection", "Ingame_Levels", "Ingame_FreeRoam", "LevelComplete", "LevelFail",
                             "MenuSample", "LevelSelectionSample", "UpgradeSample", "0_LevelSelection",
                             "LevelCompleteSample", "LevelFailSample"}) {
        EXPECT_TRUE(engine::SceneTable::Contains(name)) << name;
        h.LoadScene(name);
        EXPECT_EQ(h.ActiveSceneName(), name);
    }
}

TEST(SceneFlow, AnUnknownTargetFallsBackToTheMenuWithOneError) {
    harness::Harness h;
    game::GameEnumsManager::_SceneToLoad = "NoSuchScene";
    engine::LogCapture log;
    h.LoadScene("Loading");
    h.RunFor(1.5);
    EXPECT_EQ(h.ActiveSceneName(), "MenuScene");
    // One error exactly: the fallback must neither be silent nor report the same bad name again on
    // later frames.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchScene"));
}

// The splash's one hand-over to the menu, with what else may change scene around it: it goes
// through on its own, never pulls the player back once the splash is left, and gives way to a
// change already under way in its own frame.
TEST(SceneFlow, TheSplashHandsOverToTheMenuOnceAndNeverAfterItIsLeft) {
    struct Case {
        const char* what;
        // Runs half a second in, well before the splash's own hand-over at about one second.
        std::function<void()> atHalfASecond;
        std::vector<std::string> scenes;
    };
    const Case cases[] = {
        {"nothing else", [] {}, {"Splash", "MenuScene"}},
        {"the splash left before the hand-over", [] { engine::SceneManager::LoadScene("LevelSelection"); },
         {"Splash", "LevelSelection"}},
        {"another change asked for in the hand-over's frame",
         [] {
             // The load is asked for first and the popup call then brings on the hand-over in the
             // same frame, so the test shows that the earlier request wins.
             engine::SceneManager::LoadScene("LevelSelection");
             game::Gameconfigs::instance->ShowWelcomeBonusPopup();
         },
         {"Splash", "LevelSelection"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        harness::Harness h;
        engine::Prefs::SetString("useragreement", "true");
        engine::Prefs::SetString("welcomeBonus", "true");
        h.LoadScene("Splash");
        std::vector<std::string> scenes{h.ActiveSceneName()};
        const auto watch = [&](double seconds) {
            // Adding 0.5 rounds to the nearest whole frame; plain truncation could lose one when
            // the division comes out slightly low.
            for (int i = 0; i < static_cast<int>(seconds / harness::Harness::kFrame + 0.5); ++i) {
                h.Step();
                if (h.ActiveSceneName() != scenes.back()) scenes.push_back(h.ActiveSceneName());
            }
        };
        watch(0.5);
        c.atHalfASecond();
        // Runs well past the normal hand-over time, so a late pull back to the menu would be added
        // to the list.
        watch(2.0);
        EXPECT_EQ(scenes, c.scenes);
    }
}

}  // namespace
