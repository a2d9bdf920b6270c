// The carousel garage of the levels mode and the sample set's smaller carousel, on their real
// scenes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "garage/UpgradeManager.h"
#include "garage/UpgradeSample.h"
#include "garage/VehicleStats.h"
#include "pages/ModeSelectManager.h"
#include "progress/GameEnums.h"
#include "progress/GameEnumsManager.h"
#include "vehicle/VehicleCatalog.h"

namespace {

using game::GameEnums;
using game::GameEnumsManager;
using game::UpgradeManager;

// Drives two vehicle carousels by button presses and direct handler calls, then checks what shows,
// what is stored and which scene comes next. The fixture starts a game through Launch() while it
// is being constructed, and a test calls Launch() again for a fresh one; Open() loads a scene,
// runs one frame and returns the page. The member game is declared ahead of h because h's
// initialiser fills it, and h stays usable across launches because the optional builds each game
// in its own storage. Tests set statics and coins after the launch and before the scene loads.
struct Carousel : ::testing::Test {
    std::optional<harness::Harness> game;
    harness::Harness& h = Launch();

    harness::Harness& Launch() {
        game.reset();
        return game.emplace();
    }
    UpgradeManager& Open(const char* scene = "Carselection") {
        h.LoadScene(scene);
        h.Step();
        return *UpgradeManager::_instance;
    }
    // The display objects that are showing.
    template <typename Page>
    std::vector<int> Shown(const Page& page) {
        // Collects indices rather than a count, so comparing with {1} proves both that vehicle 1
        // shows and that no other does.
        std::vector<int> shown;
        for (std::size_t i = 0; i < page.carArray.size(); ++i) {
            if (page.carArray[i]->activeSelf()) shown.push_back(static_cast<int>(i));
        }
        return shown;
    }
};

TEST_F(Carousel, OpensOnTheFirstVehicleInTheLevelsModeAndBrowsesTheFleet) {
    // Both values differ from what the page should set, so the checks for index 0 and Levels
    // cannot pass on leftovers.
    UpgradeManager::carIndex = 7;
    game::ModeSelectManager::modetype = game::ModeType::freeRoam;
    UpgradeManager& page = Open();
    EXPECT_EQ(UpgradeManager::carIndex, 0) << "every visit starts at the first vehicle";
    EXPECT_EQ(game::ModeSelectManager::modetype, game::ModeType::Levels);
    EXPECT_EQ(Shown(page), std::vector<int>{0});
    EXPECT_TRUE(h.IsActive("SelectBtn"));
    EXPECT_FALSE(h.IsActive("BuyBtn"));
    EXPECT_FALSE(h.IsActive("LockIcon"));
    EXPECT_FALSE(h.IsActive("PrevBtn"));
    EXPECT_EQ(h.TextOf("VehicleName"), vehicle::VehicleCatalog::Get(0).name);
    EXPECT_FALSE(engine::Prefs::HasKey("vehicle")) << "opening stores nothing";

    ASSERT_TRUE(h.Press("NextBtn"));
    h.Step();
    EXPECT_EQ(Shown(page), std::vector<int>{1});
    EXPECT_TRUE(h.IsActive("BuyBtn"));
    EXPECT_TRUE(h.IsActive("LockIcon"));
    EXPECT_FALSE(h.IsActive("SelectBtn"));
    EXPECT_EQ(page.carCostText->text, "1000");
    EXPECT_EQ(h.TextOf("VehicleName"), vehicle::VehicleCatalog::Get(1).name);
    const auto& stats = *page.stats;
    EXPECT_GT(stats.speedBar->fillAmount, 0);
    EXPECT_LE(stats.speedBar->fillAmount, 1);

    // The press above left the index at 1, so these 13 calls (i = 2 to 14) end on 14, the last
    // vehicle.
    for (int i = 2; i < 15; ++i) page.NextBtnClicked();
    EXPECT_EQ(UpgradeManager::carIndex, 14);
    EXPECT_FALSE(h.IsActive("NextBtn"));
    EXPECT_EQ(page.carCostText->text, "40000");
    page.NextBtnClicked();
    EXPECT_EQ(UpgradeManager::carIndex, 14) << "nothing past the last";
    page.PrevBtnClicked();
    EXPECT_TRUE(h.IsActive("NextBtn"));
    EXPECT_EQ(Shown(page), std::vector<int>{13});
}

// With 1000 coins and a price of 1000 the balance ends at exactly 0, which shows that a balance
// equal to the price is enough. The second character of the stored string then turns to 1 for
// vehicle 1.
TEST_F(Carousel, BuysWithTheExactPriceAndSelectRidesTheLevel) {
    ASSERT_TRUE(GameEnums::SetTotalCoins(1000));
    UpgradeManager& page = Open();
    page.NextBtnClicked();
    ASSERT_TRUE(h.Press("BuyBtn"));
    h.Step();
    EXPECT_EQ(GameEnums::TotalCoins(), 0);
    EXPECT_EQ(h.TextOf("Amount"), "0");
    EXPECT_EQ(GameEnums::VehiclesUnlocked(), "1100000000") << "the first write keeps the carousel's ten";
    EXPECT_TRUE(h.IsActive("SelectBtn"));
    EXPECT_FALSE(h.IsActive("BuyBtn"));

    ASSERT_TRUE(h.Press("SelectBtn"));
    ASSERT_TRUE(h.Press("BackBtn"));  // in the same frame: ignored
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), "Loading");
    EXPECT_EQ(GameEnumsManager::_SceneToLoad, "Ingame_Levels");
    EXPECT_EQ(UpgradeManager::carIndex, 1);

    // The game above has left for Loading, so back is tried on its own in a new launch.
    Launch();
    Open();
    ASSERT_TRUE(h.Press("BackBtn"));
    h.Step();
    EXPECT_EQ(GameEnumsManager::_SceneToLoad, "LevelSelection");
}

// A vehicle past the end of a ten-long string reads as locked and buying it extends the
// string; one the string marks with any other character is locked too.
TEST_F(Carousel, VehiclesPastTheStoredStringAreLockedAndBuyableAsTheRest) {
    struct Case {
        const char* stored;
        int index;
        const char* after;
    };
    const Case cases[] = {
        {"1000000000", 12, "1000000000001"},
        {"1x", 1, "11"},
        {"", 0, "1"},
    };
    // Each stored string has one character per vehicle, with 1 for owned. Buying index 12 on a
    // string of ten fills positions 10 and 11 with 0 and puts 1 at position 12, giving 13
    // characters; "1x" has its second character replaced and keeps its length.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Launch();
        ASSERT_TRUE(GameEnums::SetVehiclesUnlocked(c.stored));
        ASSERT_TRUE(GameEnums::SetTotalCoins(50000));
        UpgradeManager& page = Open();
        // The page opens on vehicle 0, so c.index presses land on the case's vehicle.
        for (int i = 0; i < c.index; ++i) page.NextBtnClicked();
        EXPECT_TRUE(h.IsActive("BuyBtn"));
        // The handler is called directly and no frame runs before the checks, so the purchase and
        // the button change must be complete when it returns.
        page.BuyBtnClick(0);
        EXPECT_EQ(GameEnums::VehiclesUnlocked(), c.after);
        EXPECT_EQ(GameEnums::TotalCoins(), 50000 - page.carCostAry[static_cast<std::size_t>(c.index)]);
        EXPECT_TRUE(h.IsActive("SelectBtn"));
    }
}

TEST_F(Carousel, TheSampleCarouselKeepsItsIndexAndChangesSceneDirectly) {
    using game::UpgradeSample;
    // Unlike the page opened by Open(), this one must keep an index set before it loads.
    UpgradeSample::carIndex = 3;
    ASSERT_TRUE(GameEnums::SetTotalCoins(10));
    h.LoadScene("UpgradeSample");
    h.Step();
    UpgradeSample& page = *UpgradeSample::Instance;
    EXPECT_EQ(UpgradeSample::carIndex, 3);
    EXPECT_EQ(Shown(page), std::vector<int>{3});
    EXPECT_EQ(h.TextOf("Amount"), "10");
    EXPECT_EQ(page.carArray.size(), 10u);

    // Taken before the press, because browsing on moves the vehicle: its height becomes
    // kPutAwayHeight while x and z stay. It is also deactivated, as the list of shown vehicles
    // then holds 4 alone.
    const engine::Vec3 before = page.carArray[3]->transform().position();
    ASSERT_TRUE(h.Press("NextBtn"));
    h.Step();
    const engine::Vec3 away = page.carArray[3]->transform().position();
    EXPECT_EQ(away.y, UpgradeSample::kPutAwayHeight);
    EXPECT_EQ(away.x, before.x);
    EXPECT_EQ(away.z, before.z);
    EXPECT_EQ(Shown(page), std::vector<int>{4});

    ASSERT_TRUE(h.Press("BackBtn"));
    h.Step(2);
    EXPECT_EQ(h.ActiveSceneName(), "0_LevelSelection") << "straight there, not through loading";
}

}  // namespace
