// The rider page on its real scene: browsing with the camera, locks, buying with coins, and
// where select and back lead.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/scene3d/MeshRenderer.h"
#include "garage/CharacterManager.h"
#include "garage/LockedLook.h"
#include "pages/ModeSelectManager.h"
#include "progress/GameEnumsManager.h"

namespace {

using game::CharacterManager;
using game::GameEnumsManager;

// A fresh game for each Open(), so a table of cases starts each from a fresh launch.
struct RiderPage : ::testing::Test {
    // Declared before `h` on purpose: members are initialised in declaration order, and the
    // initialiser of `h` calls Launch(), which resets and fills this optional.
    std::optional<harness::Harness> game;
    // Bound once, yet usable after later launches, because the optional builds each new Harness in
    // the same storage.
    harness::Harness& h = Launch();
    // Null until Open() sets it. After another Launch() it still holds the previous game's page,
    // so call Open() again before using it.
    CharacterManager* page = nullptr;

    harness::Harness& Launch() {
        game.reset();
        return game.emplace();
    }
    // Set statics such as characterIndex, modetype and the coins between Launch() and this call,
    // since the page takes them up as it opens. A failed ASSERT here leaves only Open(), not the
    // calling test.
    void Open() {
        h.LoadScene("CharacterSelection");
        h.Step();
        page = CharacterManager::Instance.get();
        ASSERT_NE(page, nullptr);
    }
    float CameraX() { return h.FindAny("CharacterCamera")->transform().position().x; }
    float RiderX(int i) { return page->characterArray[static_cast<std::size_t>(i)]->transform().position().x; }
};

TEST_F(RiderPage, OnAFreshInstallOnlyTheFirstRiderIsOwnedAndBrowsingStopsAtBothEnds) {
    Open();
    EXPECT_FALSE(engine::Prefs::HasKey("character")) << "opening the page stores nothing";
    EXPECT_TRUE(h.IsActive("SelectBtn"));
    EXPECT_FALSE(h.IsActive("BuyBtn"));
    EXPECT_FALSE(h.IsActive("PrevBtn"));
    EXPECT_EQ(h.TextOf("RiderName"), "Blaze");

    // Prices of riders 1 to 5, so rider i is at i - 1; rider 0 is owned from the start and has no
    // entry.
    const char* prices[] = {"2000", "4000", "6000", "9000", "12000"};
    for (int i = 1; i <= 5; ++i) {
        ASSERT_TRUE(h.Press("NextBtn")) << "press " << i;
        h.Step();
        EXPECT_EQ(CharacterManager::characterIndex, i);
        EXPECT_TRUE(h.IsActive("BuyBtn")) << i;
        EXPECT_TRUE(h.IsActive("LockIcon")) << i;
        EXPECT_FALSE(h.IsActive("SelectBtn")) << i;
        EXPECT_EQ(h.TextOf("Amount"), "0") << "the balance";
        EXPECT_EQ(page->characterCostText->text, prices[i - 1]);
        EXPECT_TRUE(h.IsActive("PrevBtn"));
        // For i = 5 the expected value is false: the last rider has no next one.
        EXPECT_EQ(h.IsActive("NextBtn"), i < 5) << i;
    }
    // The slide takes time, so the camera is compared with the rider only after 0.8 seconds of
    // frames.
    h.RunFor(0.8);
    EXPECT_NEAR(CameraX(), RiderX(5), 1e-3f) << "the camera slid to the last rider";
    // The handler is called directly because NextBtn is hidden here; the index has to stay at 5.
    page->NextBtnClicked();  // a press that still arrives at the end
    EXPECT_EQ(CharacterManager::characterIndex, 5);

    ASSERT_TRUE(h.Press("PrevBtn"));
    h.Step();
    EXPECT_TRUE(h.IsActive("NextBtn"));
    EXPECT_EQ(CharacterManager::characterIndex, 4);
    // Four calls go from rider 4 to 0, and the extra one below must not go under 0. No frame runs
    // before the checks, so the handler itself has to update the button and the name.
    for (int i = 0; i < 4; ++i) page->PrevBtnClicked();
    page->PrevBtnClicked();
    EXPECT_EQ(CharacterManager::characterIndex, 0);
    EXPECT_FALSE(h.IsActive("PrevBtn"));
    EXPECT_EQ(h.TextOf("RiderName"), "Blaze");
}

TEST_F(RiderPage, BuyingTakesThePriceOnceAndNeverMoreThanTheBalance) {
    struct Case {
        int coins;
        int coinsAfter;
        bool owned;
    };
    // Rider 1 costs 2000.
    const Case cases[] = {{2000, 0, true}, {1999, 1999, false}, {5000, 3000, true}};
    // The cases are the exact price, one coin short, and enough for two purchases: 5000 must end
    // at 3000, where paying twice would leave 1000.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        Launch();
        CharacterManager::characterIndex = 1;
        ASSERT_TRUE(GameEnumsManager::SetTotalCoins(c.coins));
        Open();
        // Two presses in one frame, as a double tap may give: one purchase at most.
        ASSERT_TRUE(h.Press("BuyBtn"));
        page->BuyBtnClick(0);
        h.Step();
        EXPECT_EQ(GameEnumsManager::TotalCoins(), c.coinsAfter);
        EXPECT_EQ(h.TextOf("Amount"), std::to_string(c.coinsAfter));
        // One character per rider, by index, with '1' for owned: buying rider 1 turns "100000"
        // into "110000".
        EXPECT_EQ(GameEnumsManager::CharactersUnlocked(), c.owned ? "110000" : "100000");
        EXPECT_EQ(h.IsActive("SelectBtn"), c.owned);
        EXPECT_EQ(h.IsActive("BuyBtn"), !c.owned);
        EXPECT_EQ(h.IsActive("LockIcon"), !c.owned);
        // A rider not owned stands as a silhouette; one just bought takes its colours back.
        const auto look = [&](int rider) { return page->characterArray[rider]->GetComponent<game::LockedLook>(); };
        ASSERT_TRUE(look(1) && look(2));
        EXPECT_EQ(look(1)->locked(), !c.owned);
        EXPECT_TRUE(look(2)->locked());
        EXPECT_FALSE(look(0)->locked());
        const auto* mesh = page->characterArray[1]->GetComponentInChildren<engine::MeshRenderer>();
        ASSERT_NE(mesh, nullptr);
        // Locked means all three channels are dark; once bought, one channel at or above its limit
        // is enough to pass.
        EXPECT_EQ(mesh->color.r < 0.2f && mesh->color.g < 0.2f && mesh->color.b < 0.25f, !c.owned);
    }
}

TEST_F(RiderPage, SelectGoesOnThroughLoadingAndBackFollowsThePlayMode) {
    using game::ModeType;
    struct Case {
        ModeType mode;
        const char* scene;  // where back leads; the page itself when it does nothing
    };
    const Case cases[] = {{ModeType::freeRoam, "ModeSelection"},
                          {ModeType::specialEvent, "ModeSelection"},
                          {ModeType::Levels, "LevelSelection"},
                          {ModeType::multiplayer, "CharacterSelection"}};
    for (const Case& c : cases) {
        Launch();
        game::ModeSelectManager::modetype = c.mode;
        Open();
        ASSERT_TRUE(h.Press("BackBtn"));
        h.Step(2);
        // In multiplayer the expected scene is the page itself, so this shows that back was
        // ignored.
        EXPECT_EQ(h.ActiveSceneName(), c.scene) << static_cast<int>(c.mode);
    }

    Launch();
    Open();
    // Select and then back in the same frame: the first press decides, the second does nothing.
    ASSERT_TRUE(h.Press("SelectBtn"));
    // Press still has to succeed here; it is the effect of the second press that must be dropped,
    // or LevelSelection or ModeSelection could replace Loading.
    ASSERT_TRUE(h.Press("BackBtn"));
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), "Loading");
    EXPECT_EQ(GameEnumsManager::_SceneToLoad, "CarSelection");
    EXPECT_TRUE(h.RunUntilScene("CarSelection"));
}

TEST_F(RiderPage, ComingBackShowsTheRiderLeftInView) {
    CharacterManager::characterIndex = 3;
    Open();
    EXPECT_EQ(CharacterManager::characterIndex, 3);
    // Only one frame has run since loading, so a camera still sliding over from rider 0 would fail
    // this.
    EXPECT_NEAR(CameraX(), RiderX(3), 1e-4f) << "the camera starts at the rider that buy and select act on";
    EXPECT_EQ(h.TextOf("RiderName"), "Viper");
    EXPECT_TRUE(h.IsActive("HighlightViper"));
    EXPECT_FALSE(h.IsActive("HighlightBlaze"));
    EXPECT_EQ(page->characterCostText->text, "6000");
    EXPECT_TRUE(h.IsActive("PrevBtn"));
    EXPECT_TRUE(h.IsActive("NextBtn"));
    EXPECT_TRUE(h.IsActive("BuyBtn"));
}

}  // namespace
