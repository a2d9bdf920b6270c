// Keyboard and controller focus: the neighbour each navigation key moves to, where the focus
// starts, what it never lands on, and pressing the focused button.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Button;
using engine::FocusNavigation;
using engine::GameObject;
using engine::Key;
using engine::Vec2;

// A page with one canvas, to which tests add buttons that count their clicks by name.
struct FocusPage : ::testing::Test {
    harness::Harness h{harness::EngineOnly()};
    GameObject* canvas = nullptr;
    // Reading a name that was never clicked with [] adds it with a count of 0, so tests can
    // compare without looking it up first.
    std::map<std::string, int> clicks;

    void SetUp() override {
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }

    Button& Add(GameObject& parent, const std::string& name, Vec2 at, Vec2 size = {160, 80}) {
        GameObject& go = GameObject::Create(name, &parent);
        // Positions are offsets from the middle of the parent with y growing upwards, so a button
        // at y 150 stands above one at y 0.
        go.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, at, size);
        go.AddComponent<engine::Image>();
        auto& button = go.AddComponent<Button>();
        // The name is captured by copy because the listener runs long after the caller's string
        // may be gone.
        button.AddListener([this, name] { ++clicks[name]; });
        return button;
    }
    Button& Add(const std::string& name, Vec2 at, Vec2 size = {160, 80}) { return Add(*canvas, name, at, size); }

    // Press and release each get a frame of their own, so a second tap of the same key counts as a
    // new press.
    void Tap(Key key) {
        h.engine().input().SetKey(key, true);
        h.Step();
        h.engine().input().SetKey(key, false);
        h.Step();
    }
    // Gives an empty string when nothing has the focus.
    std::string Focused() {
        Button* b = FocusNavigation::focused();
        return b ? b->gameObject().name() : "";
    }
};

TEST_F(FocusPage, EachKeyMovesToTheNearestButtonThatWay) {
    //   A       B       C
    //   D         E
    //         Wide        (C down is Wide: directly below it, though E is nearer)
    std::map<std::string, Button*> b;
    b["A"] = &Add("A", {-300, 150});
    b["B"] = &Add("B", {0, 150});
    b["C"] = &Add("C", {300, 150});
    b["D"] = &Add("D", {-300, 0});
    b["E"] = &Add("E", {60, 0});
    // Wide reaches from x -350 to 350 and so lies under C, which spans 220 to 380. E spans only
    // -20 to 140 and misses C's column, though it is nearer in height.
    b["Wide"] = &Add("Wide", {0, -150}, {700, 80});
    h.Step();
    struct Case {
        const char* from;
        Key key;
        const char* to;
    };
    // Up from Wide finds D and E at the same height; E wins because its centre is 60 to the side
    // of Wide's, while D's is 300.
    const Case cases[] = {
        {"A", Key::NavRight, "B"},  {"B", Key::NavDown, "E"},   {"E", Key::NavLeft, "D"},
        {"D", Key::NavRight, "E"},  {"C", Key::NavDown, "Wide"},  {"Wide", Key::NavUp, "E"},
        {"D", Key::NavDown, "Wide"}, {"C", Key::NavLeft, "B"},
        {"A", Key::NavUp, "A"},     {"C", Key::NavRight, "C"},  {"Wide", Key::NavDown, "Wide"},  // nothing that way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.from) + " -> " + c.to);
        // Each row sets its own starting point, so a wrong move in one row does not upset the
        // next.
        FocusNavigation::SetFocus(b[c.from]);
        Tap(c.key);
        EXPECT_EQ(Focused(), c.to);
    }
}

TEST_F(FocusPage, TheFocusStartsOnTheMarkedButtonElseTopLeftAndEnterPressesIt) {
    Add("TopLeft", {-300, 150});
    Add("Middle", {0, 0});
    h.Step();
    EXPECT_EQ(Focused(), "") << "no focus until a navigation key is used";
    Tap(Key::NavDown);
    EXPECT_EQ(Focused(), "TopLeft");

    // With the focus cleared, the next key has to choose a starting button again. Play is the
    // lowest of the three, so only its mark can make it the choice.
    FocusNavigation::SetFocus(nullptr);
    Add("Play", {0, -150}).focusFirst = true;
    h.Step();
    Tap(Key::NavRight);
    EXPECT_EQ(Focused(), "Play") << "the first key only shows the focus";
    Tap(Key::NavSubmit);
    EXPECT_EQ(clicks["Play"], 1);
    EXPECT_EQ(clicks["TopLeft"] + clicks["Middle"], 0);

    h.engine().input().SetPointerButton(0, true);
    h.Step();
    EXPECT_EQ(Focused(), "") << "pressing the pointer puts the focus away";
    // The button is let go before the keys are used again, so the next focus does not start with
    // the pointer still held.
    h.engine().input().SetPointerButton(0, false);
    h.Step();

    Tap(Key::NavDown);
    // The finger check below would pass for nothing if no button had the focus here.
    ASSERT_NE(Focused(), "");
    h.engine().input().SetTouch(1, {5, 5}, true);
    h.Step();
    EXPECT_EQ(Focused(), "") << "so does a finger";
}

TEST_F(FocusPage, OnlyButtonsATapCouldReachTakeTheFocus) {
    // Open is the one button that can be reached. Each of the others fails for a different reason:
    // not interactable, inactive, far off the screen, covered, or on a canvas with navigation
    // turned off.
    Add("Open", {-300, 0}).focusFirst = true;
    Add("Disabled", {0, 0}).interactable = false;
    Add("Hidden", {150, 0}).gameObject().SetActive(false);
    Add("FlyingIn", {4000, 0});
    Add("UnderLock", {300, 0});
    GameObject& lock = GameObject::Create("Lock", canvas);
    // The lock shares the button's centre and its 200 by 100 covers all of the button's 160 by 80.
    // It is created later under the same canvas and so lies on top.
    lock.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {300, 0}, {200, 100});
    lock.AddComponent<engine::Image>();
    GameObject& hud = GameObject::Create("Hud");
    hud.AddComponent<engine::Canvas>().navigation = false;
    Add(hud, "HudButton", {0, -200});
    h.Step();

    Tap(Key::NavRight);
    ASSERT_EQ(Focused(), "Open");
    for (Key key : {Key::NavRight, Key::NavDown, Key::NavLeft, Key::NavUp}) {
        Tap(key);
        EXPECT_EQ(Focused(), "Open") << "nothing else is selectable";
    }

    // A popup with a canvas of its own takes the focus on a screen that does not.
    GameObject& hudPopup = GameObject::Create("HudPopup", &hud);
    hudPopup.AddComponent<engine::RectTransform>().Stretch();
    // This canvas keeps navigation at its default, which counts for the buttons below it even
    // though the canvas above turns it off.
    hudPopup.AddComponent<engine::Canvas>();
    Add(hudPopup, "HudPopupButton", {0, 200});
    h.Step();
    Tap(Key::NavUp);
    EXPECT_EQ(Focused(), "HudPopupButton");
    hudPopup.SetActive(false);
    h.Step();

    // A popup over the page keeps the focus on its own buttons.
    GameObject& popup = GameObject::Create("Popup", canvas);
    popup.AddComponent<engine::RectTransform>().Stretch();
    // The stretched image covers the page's own buttons, Open among them, while Stay is a child of
    // the popup and lies above the image.
    popup.AddComponent<engine::Image>();
    Add(popup, "Stay", {0, -100});
    h.Step();
    EXPECT_EQ(Focused(), "") << "the focused button is covered now";
    Tap(Key::NavDown);
    EXPECT_EQ(Focused(), "Stay");
    // The click counts show that Submit goes to the button focused now and not to the one that had
    // the focus before.
    Tap(Key::NavSubmit);
    EXPECT_EQ(clicks["Stay"], 1);
    EXPECT_EQ(clicks["Open"], 0);
}

}  // namespace
