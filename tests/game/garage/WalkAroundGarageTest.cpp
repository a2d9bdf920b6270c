// The walk-around garage on its real scene: the intro camera of the first visit, the rider
// walking into the bikes' volumes, the bike hints of the levels, and where select leads by
// the play mode.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "Harness.h"
#include "character/CharacterInput.h"
#include "character/ThirdPersonCharacter.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "engine/scene3d/Animator.h"
#include "garage/CharacterManager.h"
#include "garage/UpgradeManager.h"
#include "garage/UpgradeManagerold.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigation.h"
#include "garage/WalkingRider.h"
#include "pages/ModeSelectManager.h"
#include "progress/GameEnumsManager.h"

namespace {

using engine::Vec3;
using game::GameEnumsManager;
using game::UpgradeManagerold;

// Plays the walk-around garage by steering the rider through the scene and checking the buttons,
// the chosen bike and the next scene. Each test has its own data directory: Launch() empties it
// and starts a game, Relaunch() starts one on the data already there, and Open() loads the garage
// and runs one frame, launching first if no game runs. WalkTowards() then moves the rider into or
// out of a bike's volume, which is what sets the index and shows the buttons. The helpers h(),
// rider() and Spot() need a running game.
struct Yard : ::testing::Test {
    std::filesystem::path dataDir = harness::MakeTempDir("rampline-yard");
    std::optional<harness::Harness> game;

    ~Yard() override {
        // The game keeps its store in dataDir, so it is ended before the directory goes. Members
        // are destroyed after this body, which would be too late.
        game.reset();
        std::filesystem::remove_all(dataDir);
    }
    // A launch of the game on this test's data directory, so the intro counter outlives it.
    harness::Harness& Relaunch() {
        game.reset();
        harness::HarnessOptions options;
        options.dataDir = dataDir;
        return game.emplace(options);
    }
    // A launch as on a fresh installation.
    harness::Harness& Launch() {
        // Ends the running game first, so that its store is closed before the files under it are
        // deleted.
        game.reset();
        std::filesystem::remove_all(dataDir);
        // remove_all takes the directory itself as well, so it is made again for the new game.
        std::filesystem::create_directories(dataDir);
        return Relaunch();
    }
    // Opens the garage with the intro already seen, unless asked for the first visit.
    UpgradeManagerold& Open(bool firstVisit = false) {
        harness::Harness& h = game ? *game : Launch();
        // Written before the scene's first frame, which is when the page decides between the tour
        // and the rider.
        if (!firstVisit) UpgradeManagerold::SetCarSelectionSelection(1);
        h.LoadScene("CarSelection");
        h.Step();
        return *UpgradeManagerold::Instance;
    }
    harness::Harness& h() { return *game; }
    engine::GameObject& rider() { return *h().FindAny("MonkeyCharacter"); }
    Vec3 Spot(const std::string& name) { return h().FindAny(name)->transform().position(); }
    // Walks the rider (by its own controls, not the player's) towards `target` for `seconds`.
    void WalkTowards(Vec3 target, double seconds) {
        // Stays disabled after the walk, so a later walk in the same test starts without the
        // player's input too.
        rider().GetComponent<character::CharacterInput>()->SetEnabled(false);
        auto* walker = rider().GetComponent<character::ThirdPersonCharacter>();
        // Counts 60 steps to the second, so 8 seconds are 480 frames. The loop runs its full
        // length even when the rider arrives early.
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            // The direction is worked out anew each frame, so the rider corrects its course if
            // something pushes it aside. Height is left out: a way of 3 in x and 4 in z has length
            // 5 and gives a move of (0.6, 0.8), with z in the second component. Within 0.05 of the
            // target the move is zero, which also avoids dividing by a length of zero.
            const Vec3 way = target - rider().transform().position();
            const float length = std::hypot(way.x, way.z);
            walker->move = length > 0.05f ? engine::Vec2{way.x / length, way.z / length} : engine::Vec2{};
            h().Step();
        }
        // Without this the last direction would stay set and the rider could walk on during later
        // steps.
        walker->move = {};
    }
};

TEST_F(Yard, TheFirstVisitToursTheYardFor29SecondsAndLaterVisitsGoStraightToTheRider) {
    Launch();
    game::CharacterManager::characterIndex = 3;
    // Passing true leaves the counter unwritten, so the fresh directory makes this a first visit.
    Open(true);
    EXPECT_TRUE(h().IsActive("IntroCamera"));
    EXPECT_FALSE(h().IsActive("RiderCamera"));
    EXPECT_FALSE(h().IsActive("BackBtn"));
    EXPECT_FALSE(h().IsActive("Title"));
    // The joystick is hidden by a zero scale instead of being deactivated, so its scale is
    // checked, here and after the tour.
    EXPECT_EQ(h().FindAny("JoystickControl")->transform().localScale(), Vec3{});
    // The visit is counted in its first frame, not when the tour ends.
    EXPECT_EQ(UpgradeManagerold::carSelectionSelection(), 1);

    // The rider chosen on the rider page is the one shown, and its animator is the one driven.
    auto* walking = rider().GetComponent<game::WalkingRider>();
    for (int i = 0; i < 6; ++i) EXPECT_EQ(walking->superheroModels[i]->activeSelf(), i == 3) << i;
    EXPECT_EQ(walking->myAnimator.get(), walking->superheroModels[3]->GetComponent<engine::Animator>());

    // The two runs bracket the 29 seconds: the tour still shows after about 28.8 and is over by
    // about 29.1.
    h().RunFor(28.8);
    EXPECT_TRUE(h().IsActive("IntroCamera"));
    h().RunFor(0.3);
    EXPECT_FALSE(h().IsActive("IntroCamera"));
    EXPECT_TRUE(h().IsActive("RiderCamera"));
    EXPECT_TRUE(h().IsActive("BackBtn"));
    EXPECT_TRUE(h().IsActive("Title"));
    EXPECT_TRUE(h().IsActive("JumpBtn"));
    EXPECT_EQ(h().FindAny("JoystickControl")->transform().localScale(), (Vec3{1, 1, 1}));

    // Keeps the data directory, so the counter must come from the store. Open() is not used, as it
    // would write the counter itself and the check would prove nothing.
    Relaunch();
    h().LoadScene("CarSelection");
    h().Step();
    EXPECT_TRUE(h().IsActive("RiderCamera")) << "the second visit skips the intro";
    EXPECT_FALSE(h().IsActive("IntroCamera"));
    EXPECT_EQ(UpgradeManagerold::carSelectionSelection(), 1);
}

TEST_F(Yard, WalkingIntoABikesVolumeShowsItAndWalkingOutHidesIt) {
    Launch();
    ASSERT_TRUE(GameEnumsManager::SetTotalCoins(100));
    UpgradeManagerold& page = Open();
    EXPECT_FALSE(h().IsActive("BuyBtn"));
    EXPECT_FALSE(h().IsActive("SelectBtn"));

    // The volumes are numbered from 1 and the index from 0, so CarCollider_7 is bike 6.
    WalkTowards(h().FindAny("CarCollider_7")->transform().position(), 8);
    EXPECT_EQ(UpgradeManagerold::carIndex, 6);
    EXPECT_EQ(page.carCostText->text, "8000");
    EXPECT_TRUE(h().IsActive("BuyBtn"));
    EXPECT_FALSE(h().IsActive("SelectBtn"));
    EXPECT_TRUE(h().IsActive("StatsPanel"));
    EXPECT_TRUE(h().IsActive("LockIcon"));
    ASSERT_TRUE(rider().GetComponent<game::WalkingRider>()->CarTriggerObj);
    EXPECT_EQ(rider().GetComponent<game::WalkingRider>()->CarTriggerObj->name(), "CarCollider_7");

    // Too few coins: the panel says how many more, and OK puts it away.
    ASSERT_TRUE(h().Press("BuyBtn"));
    h().Step();
    EXPECT_TRUE(h().IsActive("UnlockBikePanel"));
    // The bike costs 8000 and the rider has 100, so 7900 are missing. The search looks for that
    // part of the text and leaves the rest of the wording free.
    EXPECT_NE(h().TextOf("UnlockBikeText").find("7900 more coins"), std::string::npos);
    EXPECT_EQ(GameEnumsManager::TotalCoins(), 100);
    ASSERT_TRUE(h().Press("UnlockBikeOkBtn"));
    h().Step();
    EXPECT_FALSE(h().IsActive("UnlockBikePanel"));

    // Back down the aisle, past bikes 6 to 4 (their volumes lie across the way).
    WalkTowards(Spot("CharacterDefaultPos"), 8);
    EXPECT_FALSE(h().IsActive("BuyBtn"));
    EXPECT_FALSE(h().IsActive("SelectBtn"));
    EXPECT_FALSE(h().IsActive("StatsPanel"));
    EXPECT_FALSE(h().IsActive("LockIcon"));
    // Walking out hides the buttons but leaves the index. The way back crosses the volumes of
    // bikes 6 to 4, and the last of them, CarCollider_4, gives index 3.
    EXPECT_EQ(UpgradeManagerold::carIndex, 3) << "the last bike entered stays chosen";

    // The starter bike is owned: select.
    WalkTowards(h().FindAny("CarCollider_1")->transform().position(), 4);
    EXPECT_EQ(UpgradeManagerold::carIndex, 0);
    EXPECT_TRUE(h().IsActive("SelectBtn"));
    EXPECT_FALSE(h().IsActive("BuyBtn"));
    EXPECT_FALSE(h().IsActive("LockIcon"));
}

// A hint set to "true" for level n moves the rider to that level's spot and chooses index n - 1,
// so level 5 gives index 4. Levels 1 and 16 have no such spot and end at CharacterDefaultPos even
// with a hint, as does level 2 with no stored hint. A stored "false" differs from an absent one:
// the rider stays where the scene put it.
TEST_F(Yard, ALevelsBikeHintPlacesTheRiderBesideThatBikeOnce) {
    struct Case {
        int level;
        const char* hint;     // the stored "bikehint<level>", or null when absent
        const char* placed;   // the spot the rider ends on; null: where the scene put it
        int carIndex;         // -1: unchanged
    };
    const Case cases[] = {
        {5, "true", "charBike5SpawnPos", 4},
        {11, "true", "charBike11SpawnPos", 10},
        {2, "true", "charBike2SpawnPos", 1},
        {5, "false", nullptr, -1},
        {2, nullptr, "CharacterDefaultPos", -1},
        {1, "true", "CharacterDefaultPos", -1},
        {16, "true", "CharacterDefaultPos", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Launch();
        // None of the hinted bikes has index 13, so an unchanged index can be told from one that
        // was set.
        UpgradeManagerold::carIndex = 13;
        GameEnumsManager::currentLevelNumber = c.level;
        const std::string key = "bikehint" + std::to_string(c.level);
        if (c.hint) engine::Prefs::SetString(key, c.hint);
        h().LoadScene("CarSelection");
        // Read between loading and the first frame, because the page moves the rider during that
        // frame.
        const Vec3 built = h().FindAny("MonkeyCharacter")->transform().position();
        // Open() is not used here, so the intro is marked as seen by hand, still ahead of the
        // first frame.
        UpgradeManagerold::SetCarSelectionSelection(1);
        h().Step();
        const Vec3 at = rider().transform().position();
        const Vec3 expected = c.placed ? Spot(c.placed) : built;
        EXPECT_NEAR(at.x, expected.x, 0.05f);
        EXPECT_NEAR(at.z, expected.z, 0.05f);
        EXPECT_EQ(UpgradeManagerold::carIndex, c.carIndex < 0 ? 13 : c.carIndex);
        if (c.carIndex >= 0) {
            EXPECT_EQ(engine::Prefs::GetString(key), "false") << "each hint is used once";
            // The index is already right after the first frame; the buy button is checked after
            // three more, once the rider stands in the bike's volume.
            h().Step(3);
            EXPECT_TRUE(h().IsActive("BuyBtn")) << "the level's bike is shown, still locked";
        }
    }
}

TEST_F(Yard, SelectRidesTheBikeInTheModeChosenBefore) {
    using game::ModeType;
    struct Case {
        ModeType mode;
        const char* scene;  // null: select does nothing
    };
    const Case cases[] = {{ModeType::freeRoam, "Ingame_FreeRoam"},
                          {ModeType::Levels, "Ingame_Levels"},
                          {ModeType::specialEvent, "Ingame_Levels"},
                          {ModeType::multiplayer, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Launch();
        game::ModeSelectManager::modetype = c.mode;
        // This is the carousel's index, separate from the one the walk sets. Starting at 9 shows
        // who writes it: Levels and specialEvent must replace it with 0, the bike walked to, while
        // freeRoam must leave it at 9.
        game::UpgradeManager::carIndex = 9;
        // No case expects this name, so a match after the press must come from select.
        GameEnumsManager::_SceneToLoad = "MenuScene";
        Open();
        // The carousel page switches the mode to Levels on opening; this garage must not, since
        // select picks the scene by the mode.
        EXPECT_EQ(game::ModeSelectManager::modetype, c.mode) << "the garage keeps the mode";
        // Bike 1 is owned from the start, so reaching it shows select without any coins.
        WalkTowards(h().FindAny("CarCollider_1")->transform().position(), 3);
        ASSERT_TRUE(h().Press("SelectBtn"));
        h().Step();
        if (c.scene) {
            EXPECT_EQ(h().ActiveSceneName(), "Loading");
            EXPECT_EQ(GameEnumsManager::_SceneToLoad, c.scene);
            EXPECT_EQ(game::UpgradeManager::carIndex, c.mode == ModeType::freeRoam ? 9 : 0)
                << "the levels run rides the bike chosen here";
        } else {
            // For multiplayer the button can still be pressed, but the garage stays open.
            EXPECT_EQ(h().ActiveSceneName(), "CarSelection");
        }
    }

    Launch();
    Open();
    ASSERT_TRUE(h().Press("BackBtn"));
    h().Step();
    EXPECT_EQ(GameEnumsManager::_SceneToLoad, "CharacterSelection");
}

}  // namespace

namespace {

void Hold(harness::Harness& h, std::initializer_list<engine::Key> keys, bool held) {
    for (engine::Key key : keys) h.engine().input().SetKey(key, held);
}

// The arrows walk the rider and only the rider: held Up then Return stays in the garage; Tab
// and the pad's shoulders move the page's focus, and Return then presses the focused button.
TEST_F(Yard, TheArrowsWalkTheRiderAndTabMovesThePagesFocus) {
    using engine::Key;
    Open();
    const Vec3 before = rider().transform().position();
    // As the desktop input feeds a held Up arrow: the driving key and the UI's navigation key.
    Hold(h(), {Key::UpArrow, Key::NavUp}, true);
    h().RunFor(2);
    Hold(h(), {Key::UpArrow, Key::NavUp}, false);
    h().Step();
    EXPECT_GT((rider().transform().position() - before).Length(), 1) << "the rider walked";
    Hold(h(), {Key::Return, Key::NavSubmit}, true);
    h().Step();
    Hold(h(), {Key::Return, Key::NavSubmit}, false);
    h().RunFor(1);
    EXPECT_EQ(h().ActiveSceneName(), "CarSelection") << "no page button took the arrows' focus";
    EXPECT_EQ(engine::FocusNavigation::focused(), nullptr);

    Hold(h(), {Key::Tab}, true);
    h().Step();
    Hold(h(), {Key::Tab}, false);
    h().Step();
    ASSERT_NE(engine::FocusNavigation::focused(), nullptr) << "Tab shows the focus";
    const engine::Button* first = engine::FocusNavigation::focused();
    Hold(h(), {Key::ShoulderRight}, true);
    h().Step();
    Hold(h(), {Key::ShoulderRight}, false);
    h().Step();
    EXPECT_NE(engine::FocusNavigation::focused(), first) << "the right shoulder moves it on";
    Hold(h(), {Key::ShoulderLeft}, true);
    h().Step();
    Hold(h(), {Key::ShoulderLeft}, false);
    h().Step();
    EXPECT_EQ(engine::FocusNavigation::focused(), first) << "and the left one back";
}

}  // namespace
