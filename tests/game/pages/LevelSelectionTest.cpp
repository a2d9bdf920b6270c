// Level selection: which levels are open for any stored count, what a press on an open or a
// locked level does, the bike hints, and the scroll towards the latest open level.
#include <gtest/gtest.h>

#include <optional>

#include "Harness.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "pages/LevelSelectionManager.h"
#include "progress/GameEnumsManager.h"

namespace {

using game::GameEnumsManager;

// Gives the position set in the layout, which can be compared between elements that share a parent
// and anchors.
engine::Vec2 AnchoredPosition(harness::Harness& h, const std::string& name) {
    return h.FindAny(name)->GetComponent<engine::RectTransform>()->anchoredPosition;
}

TEST(LevelSelection, OpenLevelsFollowTheStoredCountClampedToTheFifteenLevels) {
    struct Case {
        std::optional<int> stored;  // none: a fresh installation
        int open;
    };
    // The cases share one harness, so a stored count stays for those that follow. The one without
    // a stored value must therefore come first. Zero and negative counts are raised to 1, and
    // counts over 15 are cut to 15.
    const Case cases[] = {{std::nullopt, 1}, {1, 1}, {6, 6}, {15, 15}, {16, 15}, {0, 1}, {-3, 1}, {1000000, 15}};
    harness::Harness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        if (c.stored) engine::Prefs::SetInt("levels", *c.stored);
        h.LoadScene("LevelSelection");
        h.Step();
        for (int level = 1; level <= 15; ++level) {
            // A lock shows on each level above the open count: with 6 open, on 7 to 15.
            EXPECT_EQ(h.IsActive("Lock" + std::to_string(level)), level > c.open) << "level " << level;
        }
        EXPECT_EQ(game::LevelSelectionManager::Instance->levelCount, c.open);
        const std::string latest = "Level" + std::to_string(c.open);
        // Tested after each load, so the highlight must move back as well when a smaller count
        // follows a larger one.
        EXPECT_EQ(AnchoredPosition(h, "LatestLevel"), AnchoredPosition(h, latest)) << "the highlight is on " << latest;
        EXPECT_TRUE(h.FindAny(latest)->GetComponent<engine::Button>()->focusFirst);
    }
}

TEST(LevelSelection, AnOpenLevelStoresItsNumberAndGoesToTheGarageThroughLoading) {
    harness::Harness h;
    engine::Prefs::SetInt("levels", 6);
    h.LoadScene("LevelSelection");
    h.Step();
    ASSERT_TRUE(h.Press("Level4"));
    h.Step();
    EXPECT_EQ(GameEnumsManager::currentLevelNumber, 4);
    // The garage is not loaded directly: its name is left in _SceneToLoad, and the Loading scene
    // comes in between.
    EXPECT_EQ(GameEnumsManager::_SceneToLoad, "Carselection");
    EXPECT_EQ(h.ActiveSceneName(), "Loading");
    EXPECT_TRUE(h.RunUntilScene("Carselection", 2));
}

TEST(LevelSelection, ATapOnALockedLevelDoesNothing) {
    harness::Harness h;
    engine::Prefs::SetInt("levels", 2);
    h.LoadScene("LevelSelection");
    h.RunFor(1.5);  // the entrance has brought the cards in
    auto* canvas = h.Find("Canvas")->GetComponent<engine::Canvas>();
    // Goes through the real pointer input rather than calling the button, so that whatever covers
    // or disables the card takes effect. The card's centre is converted from canvas to screen
    // units, and press and release need a step each to be seen as separate events.
    auto tap = [&](const char* name) {
        const engine::Vec2 centre = h.Find(name)->GetComponent<engine::RectTransform>()->canvasRect().center();
        h.engine().input().pointerPosition = canvas->CanvasToScreen(centre);
        h.engine().input().SetPointerButton(0, true);
        h.Step();
        h.engine().input().SetPointerButton(0, false);
        h.Step();
    };
    tap("Level5");
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), "LevelSelection");
    EXPECT_EQ(GameEnumsManager::currentLevelNumber, 1);
    // The counter-check: without it, a tap that missed its target would also make the locked level
    // appear to do nothing.
    tap("Level2");
    EXPECT_EQ(GameEnumsManager::currentLevelNumber, 2) << "the same tap on an open level chooses it";
}

TEST(LevelSelection, BikeHintsAreCreatedOnceAndKeptOnLaterVisits) {
    harness::Harness h;
    h.LoadScene("LevelSelection");
    h.Step();
    for (int level = 2; level <= 15; ++level) {
        EXPECT_EQ(engine::Prefs::GetString("bikehint" + std::to_string(level)), "true") << level;
    }
    // Level 1 has no hint, and the keys end at the fifteenth level.
    EXPECT_FALSE(engine::Prefs::HasKey("bikehint1"));
    EXPECT_FALSE(engine::Prefs::HasKey("bikehint16"));

    // The second visit may add keys that are missing but must not write over this one, or a hint
    // already shown would come back.
    engine::Prefs::SetString("bikehint5", "false");  // the garage has shown that hint
    h.LoadScene("LevelSelection");
    h.Step();
    EXPECT_EQ(engine::Prefs::GetString("bikehint5"), "false");
    EXPECT_EQ(engine::Prefs::GetString("bikehint6"), "true");
}

TEST(LevelSelection, TheListScrollsFiftyUnitsALevelTowardsTheLatestOpenOne) {
    struct Case {
        int open;
        float movedBy;
    };
    // The move is -50 x (open - 1): 4 open levels give -150. A stored 40 is first cut to 15, which
    // gives -50 x 14 = -700.
    for (const Case& c : {Case{1, 0}, Case{4, -150}, Case{40, -700}}) {
        SCOPED_TRACE(c.open);
        // A new harness for each case, so the content begins at its original place again.
        harness::Harness h(harness::EngineOnly());
        engine::Prefs::SetInt("levels", c.open);
        engine::GameObject& content = engine::GameObject::Create("Content");
        engine::GameObject& page = engine::GameObject::Create("Page");
        // The page is inactive while the component is added and given its content, so nothing that
        // runs on activation sees the field unset.
        page.SetActive(false);
        page.AddComponent<game::LevelSelectionManager>().scrollviewContent = &content;
        page.SetActive(true);
        // Two looks at the same scroll: after 0.2 s it must have begun, and after 0.45 s in all it
        // must have arrived. With one open level there is no distance to cover, so the first look
        // is left out.
        h.RunFor(0.2);
        if (c.open > 1) {
            EXPECT_LT(content.transform().position().x, 0) << "under way";
        }
        h.RunFor(0.25);
        EXPECT_NEAR(content.transform().position().x, c.movedBy, 0.01f);
    }
}

TEST(LevelSelection, BackGoesToTheMenuThroughLoading) {
    harness::Harness h;
    h.LoadScene("LevelSelection");
    h.Step();
    ASSERT_TRUE(h.Press("BackBtn"));
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), "Loading");
    EXPECT_TRUE(h.RunUntilScene("MenuScene", 2));
}

}  // namespace
