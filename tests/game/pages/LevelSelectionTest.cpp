// Level selection: which levels are open for any stored count, what a press on an open or a
// locked level does, the bike hints, and the scroll towards the latest open level.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "Harness.h"
#include "engine/AssetsRoot.h"
#include "engine/Input.h"
#include "engine/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "pages/LevelComplete.h"
#include "pages/LevelSelectionManager.h"
#include "progress/GameEnumsManager.h"
#include "progress/LevelCatalog.h"

namespace {

using game::GameEnumsManager;

// The named object must exist and have a RectTransform; neither is checked here.
engine::Vec2 AnchoredPosition(harness::Harness& h, const std::string& name) {
    return h.FindAny(name)->GetComponent<engine::RectTransform>()->anchoredPosition;
}

// The cases share one harness, so the stored count carries over from case to case. The absent one
// has to come first, since nothing removes the key once it is set.
TEST(LevelSelection, OpenLevelsFollowTheStoredCountClampedToTheFifteenLevels) {
    struct Case {
        std::optional<int> stored;  // none: a fresh installation
        int open;
    };
    // Counts below 1 open one level and counts above 15 open fifteen: -3 gives 1, and 16 gives 15.
    const Case cases[] = {{std::nullopt, 1}, {1, 1}, {6, 6}, {15, 15}, {16, 15}, {0, 1}, {-3, 1}, {1000000, 15}};
    harness::Harness h;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "absent");
        if (c.stored) engine::Prefs::SetInt("levels", *c.stored);
        h.LoadScene("LevelSelection");
        h.Step();
        for (int level = 1; level <= 15; ++level) {
            // With 6 open, Lock1 to Lock6 are off and Lock7 to Lock15 are on.
            EXPECT_EQ(h.IsActive("Lock" + std::to_string(level)), level > c.open) << "level " << level;
        }
        EXPECT_EQ(game::LevelSelectionManager::Instance->levelCount, c.open);
        const std::string latest = "Level" + std::to_string(c.open);
        EXPECT_EQ(AnchoredPosition(h, "LatestLevel"), AnchoredPosition(h, latest)) << "the highlight is on " << latest;
        EXPECT_TRUE(h.FindAny(latest)->GetComponent<engine::Button>()->focusFirst);
    }
}

// The chosen scene is not loaded directly: its name is left in _SceneToLoad, the Loading scene
// comes up first, and that one moves on to the garage by itself.
TEST(LevelSelection, AnOpenLevelStoresItsNumberAndGoesToTheGarageThroughLoading) {
    harness::Harness h;
    engine::Prefs::SetInt("levels", 6);
    h.LoadScene("LevelSelection");
    h.Step();
    ASSERT_TRUE(h.Press("Level4"));
    h.Step();
    EXPECT_EQ(GameEnumsManager::currentLevelNumber, 4);
    EXPECT_EQ(GameEnumsManager::_SceneToLoad, "Carselection");
    EXPECT_EQ(h.ActiveSceneName(), "Loading");
    EXPECT_TRUE(h.RunUntilScene("Carselection", 2));
}

// The tap goes through the pointer at the card's centre and not through a press by name, so the
// page's own hit testing decides what receives it.
TEST(LevelSelection, ATapOnALockedLevelDoesNothing) {
    harness::Harness h;
    engine::Prefs::SetInt("levels", 2);
    h.LoadScene("LevelSelection");
    h.RunFor(1.5);  // the entrance has brought the cards in
    auto* canvas = h.Find("Canvas")->GetComponent<engine::Canvas>();
    auto tap = [&](const char* name) {
        const engine::Vec2 centre = h.Find(name)->GetComponent<engine::RectTransform>()->canvasRect().center();
        // The pointer works in screen coordinates, while the card's rectangle is in those of the
        // canvas.
        h.engine().input().pointerPosition = canvas->CanvasToScreen(centre);
        // Down and up each get a frame of their own, so the button sees a press and then a
        // release.
        h.engine().input().SetPointerButton(0, true);
        h.Step();
        h.engine().input().SetPointerButton(0, false);
        h.Step();
    };
    tap("Level5");
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), "LevelSelection");
    // Level 1 is the value from before the tap. The tap on Level2 afterwards is the control: it
    // shows that the helper does reach a card, so the first result is not a tap that missed.
    EXPECT_EQ(GameEnumsManager::currentLevelNumber, 1);
    tap("Level2");
    EXPECT_EQ(GameEnumsManager::currentLevelNumber, 2) << "the same tap on an open level chooses it";
}

TEST(LevelSelection, BikeHintsAreCreatedOnceAndKeptOnLaterVisits) {
    harness::Harness h;
    h.LoadScene("LevelSelection");
    h.Step();
    // Hints exist for levels 2 to 15; the two checks after the loop hold both ends, so neither 1
    // nor 16 gets one.
    for (int level = 2; level <= 15; ++level) {
        EXPECT_EQ(engine::Prefs::GetString("bikehint" + std::to_string(level)), "true") << level;
    }
    EXPECT_FALSE(engine::Prefs::HasKey("bikehint1"));
    EXPECT_FALSE(engine::Prefs::HasKey("bikehint16"));

    engine::Prefs::SetString("bikehint5", "false");  // the garage has shown that hint
    // The second visit may create only the keys that are absent. Writing all of them again would
    // turn hint 5 back to true and show it once more.
    h.LoadScene("LevelSelection");
    h.Step();
    EXPECT_EQ(engine::Prefs::GetString("bikehint5"), "false");
    EXPECT_EQ(engine::Prefs::GetString("bikehint6"), "true");
}

// The list moves 50 units for each open level after the first: 4 open gives -(4 - 1) * 50 = -150.
// A count of 40 is first cut to 15 levels, which gives -700.
TEST(LevelSelection, TheListScrollsFiftyUnitsALevelTowardsTheLatestOpenOne) {
    struct Case {
        int open;
        float movedBy;
    };
    for (const Case& c : {Case{1, 0}, Case{4, -150}, Case{40, -700}}) {
        SCOPED_TRACE(c.open);
        harness::Harness h(harness::EngineOnly());
        engine::Prefs::SetInt("levels", c.open);
        engine::GameObject& content = engine::GameObject::Create("Content");
        engine::GameObject& page = engine::GameObject::Create("Page");
        // The page is off while the component is added, so scrollviewContent is already set when
        // activation starts it.
        page.SetActive(false);
        page.AddComponent<game::LevelSelectionManager>().scrollviewContent = &content;
        page.SetActive(true);
        // After 0.2 the scroll must have begun, and after 0.45 in all it must have arrived. With
        // one open level there is no movement to catch on the way.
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

namespace {

// A copy of the shipped assets with one more level file: the game has one more level.
std::filesystem::path AssetsWithSixteenLevels(const std::filesystem::path& under) {
    // The copy lives under the harness's data folder, so the shipped assets stay as they are. The
    // stream for the added file is a temporary that closes at the end of its statement, so the
    // file is complete when the path is returned.
    const std::filesystem::path assets = under / "assets";
    std::filesystem::create_directories(assets);
    std::filesystem::copy(engine::AssetsRoot(), assets, std::filesystem::copy_options::recursive);
    std::ofstream(assets / "levels" / "level16.xml")
        << "<level title=\"Encore\" time=\"80\" coins=\"2100\" bike=\"3\">\n"
           "  <track start=\"0 0.2 0\"><start/><road length=\"60\"/><checkpoint/><road length=\"40\"/><finish/></track>\n"
           "</level>\n";
    return assets;
}

TEST(LevelSelection, ALevelFileAddedToTheAssetsIsASixteenthCardThatOpensAfterTheFifteenth) {
    harness::Harness h;
    // The root is switched before the catalogue is asked and before the page loads, so both see
    // the sixteenth file.
    engine::SetAssetsRoot(AssetsWithSixteenLevels(h.dataDir()));
    ASSERT_EQ(game::LevelCatalog::Count(), 16);
    engine::Prefs::SetInt("levels", 16);
    h.LoadScene("LevelSelection");
    h.Step();
    // The title comes from the added level file, and its bike number 3 is shown under the name
    // Quad Bike.
    EXPECT_EQ(h.TextOf("Level16Idea"), "Encore \u2022 Quad Bike") << "the bike's name is the vehicle file's";
    EXPECT_FALSE(h.IsActive("Lock16"));
    EXPECT_EQ(game::LevelSelectionManager::Instance->levelCount, 16);
    // The open count may go one past the last level: with 16 levels it reaches 17 and stops there.
    EXPECT_EQ(game::LevelComplete::LevelsOpenAfter(16, 16), 17);
    EXPECT_EQ(game::LevelComplete::LevelsOpenAfter(17, 17), 17) << "none past the last level";
}

TEST(LevelSelection, ThePlayersLevelsFollowMarkedAndOpenAndAFaultyOneShowsItsFaultAndStays) {
    harness::Harness h;
    const std::filesystem::path folder = h.dataDir() / "levels";
    std::filesystem::create_directories(folder);
    // The prefixes a- and b- match the order in which the cards are expected: the playable copy is
    // player level 1, the faulty file player level 2.
    std::filesystem::copy_file(engine::AssetPath("levels/level02.xml"), folder / "a-mine.xml");
    std::ofstream(folder / "b-broken.xml") << "<level title=\"Broken\" time=\"60\">\n<track><road/></track></level>";
    h.LoadScene("LevelSelection");
    h.Step();
    EXPECT_EQ(h.TextOf("PlayerLevel1Tag"), "YOUR LEVEL");
    EXPECT_EQ(h.TextOf("PlayerLevel1State"), "ALWAYS OPEN");
    EXPECT_EQ(h.TextOf("PlayerLevel2State"), "CANNOT BE PLAYED");

    // The faulty card is pressed first, because a press on the sound one leaves the page.
    ASSERT_TRUE(h.Press("PlayerLevel2"));
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), "LevelSelection");
    // rfind with position 0 returns 0 only if the text starts with this prefix. The wording that
    // follows is left open and printed on failure.
    EXPECT_EQ(h.TextOf("LevelFault").rfind("b-broken.xml:2: <level/track/road>: ", 0), 0u) << h.TextOf("LevelFault");

    ASSERT_TRUE(h.Press("PlayerLevel1"));
    h.Step();
    // The file path tells a player's level apart; the number alone is just 15 + 1.
    EXPECT_EQ(game::RunChoice::levelFile, folder / "a-mine.xml");
    EXPECT_EQ(GameEnumsManager::currentLevelNumber, 16) << "ridden as the level after the built-in ones";
    EXPECT_TRUE(h.RunUntilScene("Carselection", 2));
}

}  // namespace
