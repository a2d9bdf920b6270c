/*
 * Checks when and from where the elements of a page come in as its entrance component is enabled.
 * A typical test fills the component's element lists, activates the page, steps to the frame that
 * starts the tweens, and compares measured start times with the expected delays. The delay usually
 * runs on from one group to the next, so list sizes and group order decide the numbers. Other
 * tests cover pages that hide themselves first, replays, and the shared instance pointer. Lists
 * have to be filled before the frame in which the entrance starts.
 */
#include <gtest/gtest.h>

#include "UiAnimFixture.h"
#include "engine/ui/Graphic.h"
#include "tween/Tween.h"
#include "uianim/PageEntrances.h"
#include "uianim/LF_TweenUI.h"
#include "uianim/Settings_TweenUI.h"

using engine::GameObject;
using engine::Vec3;
using game::ObjectList;

namespace {

// The page starts active, so a component added to it is enabled at once. Tests that need filled
// lists at that moment deactivate the page first.
struct PageEntrances : uianimtest::UiAnimFixture {
    GameObject& page = Make("Page");
    int made = 0;

    // `count` elements under the page, listed in `list`, each resting at (10, 20 + i, 0).
    std::vector<GameObject*> Elements(ObjectList& list, int count) {
        std::vector<GameObject*> out;
        for (int i = 0; i < count; ++i) {
            // The number runs on across calls, so elements of different groups get different names
            // and rest heights. In the menu test the right element is the seventh (y = 27) and the
            // left one the eighth (y = 28).
            const int n = ++made;
            GameObject& go = Make("Element" + std::to_string(n), &page, {10, 20.0f + n, 0});
            list.emplace_back(&go);
            out.push_back(&go);
        }
        return out;
    }
    GameObject& Faded(ObjectList& list) {
        GameObject& go = Make("Faded", &page);
        go.AddComponent<engine::Image>().color = engine::Color(0.2f, 0.4f, 0.6f, 0.8f);
        list.emplace_back(&go);
        return go;
    }
    // Fine frames until the page shows, so measures start in the frame of its Call_TweenIn.
    void StepUntilShown() {
        while (!page.activeSelf()) Step(1, 0.001f);
    }
    // The order of the groups here must match the order of the expected delays, since times are
    // compared by index.
    static std::vector<GameObject*> Join(std::initializer_list<std::vector<GameObject*>> groups) {
        std::vector<GameObject*> all;
        for (const auto& g : groups) all.insert(all.end(), g.begin(), g.end());
        return all;
    }
};

TEST_F(PageEntrances, MenuBuildsUpOnARunningDelayInItsFixedGroupOrder) {
    page.SetActive(false);
    auto& menu = page.AddComponent<game::Menu_TweenUI>();
    GameObject& faded = Faded(menu.AlphaObjs);
    const auto above = Elements(menu.MoveObj, 2);
    const auto grow = Elements(menu.ScaleObj, 3);
    const auto below = Elements(menu.MoveObj_FromDown, 1);
    const auto right = Elements(menu.MoveObj_FromRight, 1);
    const auto left = Elements(menu.MoveObj_FromLeft, 1);
    page.SetActive(true);
    EXPECT_EQ(faded.GetComponent<engine::Image>()->color, engine::Color(0.2f, 0.4f, 0.6f, 0)) << "alpha 0 at enable";

    Step();  // Call_TweenIn: the next frame
    EXPECT_EQ(above[1]->transform().position(), (Vec3{10, 1000, 0}));
    EXPECT_EQ(left[0]->transform().position(), (Vec3{-4000, 28, 0}));
    EXPECT_EQ(right[0]->transform().position(), (Vec3{4000, 27, 0}));
    EXPECT_EQ(grow[2]->transform().localScale(), (Vec3{0, 0, 0}));
    // The first drop waits 0.16 s with one alpha entry listed, against 0.15 s without one. Each
    // drop then adds 0.2 and each later element 0.1: drops at 0.16 and 0.36, growth at 0.56, 0.66
    // and 0.76, then below, left and right. Left comes before right although it was created after
    // it.
    ExpectStartTimes(FirstChangeTimes(Join({above, grow, below, left, right}), 1.2),
                     {0.16, 0.36, 0.56, 0.66, 0.76, 0.86, 0.96, 1.06});
    Run(0.3);
    EXPECT_EQ(left[0]->transform().position(), (Vec3{10, 28, 0}));
    EXPECT_EQ(grow[0]->transform().localScale(), (Vec3{1, 1, 1}));
    EXPECT_EQ(faded.GetComponent<engine::Image>()->color.a, 0) << "nothing brings the alpha back";
}

TEST_F(PageEntrances, AnElementDroppingIntoAGrowingPanelKeepsItsPlaceInIt) {
    page.SetActive(false);
    auto& menu = page.AddComponent<game::Menu_TweenUI>();
    GameObject& panel = Make("Panel", &page, {100, 0, 0});
    // The button hangs under the panel, so its world position shifts with the panel's scale while
    // both tweens run. At full scale, local (50, 60) is world (150, 60); at scale zero it falls
    // onto the panel's origin. The final check is therefore on the local position.
    GameObject& button = Make("Button", &panel, {50, 60, 0});
    menu.ScaleObj.emplace_back(&panel);
    menu.MoveObj.emplace_back(&button);
    page.SetActive(true);
    Run(1.5);
    EXPECT_EQ(panel.transform().localScale(), (Vec3{1, 1, 1}));
    const Vec3 place = button.transform().localPosition();
    EXPECT_EQ(place.x, 50) << "an axis the drop leaves alone stays exact";
    EXPECT_NEAR(place.y, 60, 1e-4f);
    EXPECT_EQ(place.z, 0);
}

TEST_F(PageEntrances, MissingEntriesAreSkippedAndDoNotAdvanceTheDelay) {
    page.SetActive(false);
    auto& menu = page.AddComponent<game::Menu_TweenUI>();
    const auto above = Elements(menu.MoveObj, 3);
    // The list becomes first element, null, destroyed element, third element. The third must still
    // start at 0.35, one 0.2 step after the first, and the destroyed one is left out of the
    // measuring because its pointer is no longer usable.
    menu.MoveObj.insert(menu.MoveObj.begin() + 1, nullptr);
    GameObject::Destroy(above[1]);
    Step();
    page.SetActive(true);
    Step();
    ExpectStartTimes(FirstChangeTimes({above[0], above[2]}, 0.5), {0.15, 0.35});
}

TEST_F(PageEntrances, LevelCompleteBringsItsLeftGroupInAtOnce) {
    page.SetActive(false);
    auto& lc = page.AddComponent<game::LC_TweenUI>();
    GameObject& faded = Faded(lc.AlphaObjs);
    // Starts well below 1 so that the change to opaque can be seen.
    faded.GetComponent<engine::Image>()->color.a = 0.3f;
    Elements(lc.ScaleObj, 4);  // with the alpha entry, d = 0.15 + 0.1 + 4 x 0.13 = 0.77
    const auto left = Elements(lc.MoveObj_FromLeft, 2);
    const auto right = Elements(lc.MoveObj_FromRight, 1);
    page.SetActive(true);
    EXPECT_FALSE(page.activeSelf()) << "hidden until its entrance";
    EXPECT_EQ(faded.GetComponent<engine::Image>()->color.a, 1) << "made opaque";
    Step();
    EXPECT_TRUE(page.activeSelf());
    // Both left elements start without waiting, yet the right one comes at 0.97, 0.2 s after the d
    // worked out above.
    ExpectStartTimes(FirstChangeTimes(Join({left, right}), 1.2), {0, 0, 0.97});
}

TEST_F(PageEntrances, PauseGrowsEveryScaledElementAtOnce) {
    page.SetActive(false);
    auto& pause = page.AddComponent<game::Pause_TweenUI>();
    const auto above = Elements(pause.MoveObj, 2);  // d = 0.55 after them
    const auto grow = Elements(pause.ScaleObj, 3);
    const auto below = Elements(pause.MoveObj_FromDown, 1);
    page.SetActive(true);
    Step();
    // The growing group shares d = 0.15 + 2 x 0.2 and adds nothing to it, so the element from
    // below starts at 0.55 as well.
    ExpectStartTimes(FirstChangeTimes(Join({above, grow, below}), 0.6), {0.15, 0.35, 0.55, 0.55, 0.55, 0.55});
    Run(0.1);
    EXPECT_EQ(grow[0]->transform().localScale(), (Vec3{1, 1, 1})) << "grown over 0.1 s";
}

TEST_F(PageEntrances, LevelFailScalesOnItsOwnDelayThatKeepsGrowing) {
    page.SetActive(false);
    auto& lf = page.AddComponent<game::LF_TweenUI>();
    lf._scaledelay = 0.3f;
    const auto grow = Elements(lf.ScaleObj, 2);
    const auto below = Elements(lf.MoveObj_FromDown, 1);
    page.SetActive(true);
    Step();
    // Two elements at 0.13 each take the field from 0.3 to 0.56, and it stays there after the
    // entrance. The element from below keeps to the separate delay of 0.15.
    EXPECT_NEAR(lf._scaledelay, 0.56f, 1e-5f);
    ExpectStartTimes(FirstChangeTimes(Join({grow, below}), 0.5), {0.3, 0.43, 0.15});
}

TEST_F(PageEntrances, SettingsRunsItsDelayInItsField) {
    auto& settings = page.AddComponent<game::Settings_TweenUI>();
    EXPECT_FLOAT_EQ(settings._delay, 0.25f);
    // The component is already enabled here; filling the list still works because it is read in
    // the next frame.
    const auto above = Elements(settings.MoveObj, 1);
    Step();
    EXPECT_FLOAT_EQ(settings._delay, 0.45f);
    ExpectStartTimes(FirstChangeTimes(above, 0.4), {0.25});
}

TEST_F(PageEntrances, SomePagesStayHiddenForHalfASecond) {
    struct Row {
        const char* name;
        // A plain function pointer returning the common base lets one table hold three component
        // types; the lambdas convert to it because they capture nothing.
        game::PageEntrance& (*add)(GameObject&);
    };
    const Row rows[] = {
        {"FreeCoins", [](GameObject& g) -> game::PageEntrance& { return g.AddComponent<game::FreeCoins_TweenUI>(); }},
        {"PreLF", [](GameObject& g) -> game::PageEntrance& { return g.AddComponent<game::PreLF_TweenUI>(); }},
        {"InGame", [](GameObject& g) -> game::PageEntrance& { return g.AddComponent<game::InGame_TweenUI>(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        GameObject& popup = Make(row.name);
        row.add(popup);
        EXPECT_FALSE(popup.activeSelf());
        // The two runs bracket the half second: still hidden after 0.45 s, shown by 0.55 s.
        Run(0.45);
        EXPECT_FALSE(popup.activeSelf());
        Run(0.1);
        EXPECT_TRUE(popup.activeSelf());
    }
}

TEST_F(PageEntrances, FreeCoinsCountsItsAlphaEntriesAfterTheDroppingGroup) {
    page.SetActive(false);
    auto& popup = page.AddComponent<game::FreeCoins_TweenUI>();
    Faded(popup.AlphaObjs);
    const auto above = Elements(popup.MoveObj, 1);
    const auto grow = Elements(popup.ScaleObj, 1);
    page.SetActive(true);
    // Coarse frames stop short of the half second and fine ones take over. Finding the show with
    // 1/60 s frames could overshoot by more than the 1.2 ms tolerance of the start times.
    Run(0.45);
    StepUntilShown();
    // The drop keeps its 0.15 despite the alpha entry. Growth waits 0.15 + 0.2 for the drop + 0.2
    // for the alpha entry = 0.55.
    ExpectStartTimes(FirstChangeTimes(Join({above, grow}), 0.7), {0.15, 0.55});
}

TEST_F(PageEntrances, AnEntranceOnceWhenCreatedIsNotReplayedWhenShownAgain) {
    page.SetActive(false);
    auto& upgrade = page.AddComponent<game::Upgrade_TweenUI>();
    const auto above = Elements(upgrade.MoveObj, 1);
    page.SetActive(true);
    Run(0.5);
    EXPECT_EQ(above[0]->transform().position(), (Vec3{10, 21, 0}));
    page.SetActive(false);
    // Moved off its rest height of 21, so a replay, or a snap back to rest, would show up as a
    // change. A time of -1 means nothing changed.
    above[0]->transform().SetPosition({10, 50, 0});
    page.SetActive(true);
    EXPECT_EQ(FirstChangeTimes(above, 1.0)[0], -1) << "no second entrance";
}

TEST_F(PageEntrances, EachEnableReplaysAndAPageShownAgainMidEntranceStillSettles) {
    GameObject& root = Make("Root");
    GameObject& menuPage = Make("Menu", &root);
    auto& menu = menuPage.AddComponent<game::Menu_TweenUI>();
    GameObject& button = Make("Button", &menuPage, {10, 20, 0});
    menu.MoveObj.emplace_back(&button);
    Run(0.25);
    ASSERT_GT(button.transform().position().y, 20.0f) << "mid-entrance";
    menu.SetEnabled(false);
    EXPECT_FALSE(menuPage.activeSelf()) << "disabling hides the page";
    // Disabling the component also deactivated its page, so both have to be switched back on
    // before the entrance can run.
    menuPage.SetActive(true);
    menu.SetEnabled(true);
    Step();
    EXPECT_EQ(button.transform().position().y, 1000) << "the entrance plays again";
    Run(0.5);
    // The second entrance began while the button was still above its place. Taking that height as
    // the new rest position would leave it too high, so ending at exactly 20 shows the original
    // place was kept.
    EXPECT_EQ(button.transform().position(), (Vec3{10, 20, 0}));
}

TEST_F(PageEntrances, InstanceNamesTheMemberThatStartedLast) {
    GameObject& other = Make("Other");
    auto& first = page.AddComponent<game::Menu_TweenUI>();
    EXPECT_EQ(game::Menu_TweenUI::_instance.get(), &first);
    auto& second = other.AddComponent<game::Menu_TweenUI>();
    EXPECT_EQ(game::Menu_TweenUI::_instance.get(), &second);
    // Nothing new is created here, so the pointer must move back to the first component on
    // enabling alone.
    page.SetActive(false);
    page.SetActive(true);
    EXPECT_EQ(game::Menu_TweenUI::_instance.get(), &first);
}

TEST_F(PageEntrances, OnlyTheGameplayScreenStaysUpWhenDisabled) {
    GameObject& screen = Make("Screen");
    auto& inGame = screen.AddComponent<game::InGame_TweenUI>();
    GameObject& popup = Make("Popup");
    auto& preLf = popup.AddComponent<game::PreLF_TweenUI>();
    // Long enough to pass the half second both pages stay hidden. Without it the popup would be
    // inactive anyway and its check would prove nothing.
    Run(0.6);
    inGame.SetEnabled(false);
    preLf.SetEnabled(false);
    EXPECT_TRUE(screen.activeSelf());
    EXPECT_FALSE(popup.activeSelf());
}

}  // namespace
