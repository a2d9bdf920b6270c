// The UI's pointers: the mouse and every finger on a touch screen, each with its own press,
// drag and click, fed through the input state as the desktop front end feeds them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Harness.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::InputState;
using engine::Vec2;
using Journal = std::vector<std::string>;

// Writes every pointer event it receives as "<object> <event> <pointer id>".
class PointerLog : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IPointerUpHandler,
                   public engine::IPointerClickHandler,
                   public engine::IDragHandler {
public:
    // Several logs can share one journal, so the order of events between elements shows as well as
    // the order within one.
    explicit PointerLog(Journal& journal) : journal_(journal) {}
    void OnPointerDown(const engine::PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const engine::PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const engine::PointerEventData& e) override { Note("click", e); }
    void OnDrag(const engine::PointerEventData& e) override {
        Note("drag", e);
        // The journal's text leaves out the position, so the latest one is kept here for tests to
        // read.
        lastDrag = e.position;
    }
    Vec2 lastDrag{};

private:
    void Note(const char* event, const engine::PointerEventData& e) {
        journal_.push_back(gameObject().name() + " " + event + " " + std::to_string(e.pointerId));
    }
    Journal& journal_;
};

// With 200 px squares, Left covers x 200 to 400 and Right 800 to 1000, both at y 260 to 460.
// kNowhere, at (640, 650), misses both.
const Vec2 kLeft{300, 360}, kRight{900, 360}, kNowhere{640, 650};

// A 1280x720 screen with two 200 px square elements, "Left" and "Right", that log their events.
struct PointerFixture : ::testing::Test {
    // Declared before the canvas, because the canvas is created by its own initialiser and needs a
    // running engine.
    harness::Harness h{harness::EngineOnly()};
    Journal journal;
    engine::GameObject& canvas = engine::GameObject::Create("Canvas");
    PointerLog* left = nullptr;
    PointerLog* right = nullptr;

    PointerFixture() {
        // At this size one canvas unit is one pixel, so elements can be placed with the same
        // numbers the pointers use.
        engine::Screen::SetSize(1280, 720);
        canvas.AddComponent<engine::Canvas>();
        left = &Element("Left", kLeft).AddComponent<PointerLog>(journal);
        right = &Element("Right", kRight).AddComponent<PointerLog>(journal);
        h.Step();
    }
    engine::GameObject& Element(const char* name, Vec2 centre) {
        engine::GameObject& go = engine::GameObject::Create(name, &canvas);
        // Screen positions are measured down from the top left, while the canvas counts y upwards;
        // anchoring at the top left and negating y makes the two agree.
        go.AddComponent<engine::RectTransform>().Place({0, 1}, {centre.x, -centre.y}, {200, 200});
        go.AddComponent<engine::Image>();
        return go;
    }
    InputState& input() { return h.engine().input(); }
    // This and Mouse only change the input state; elements hear of it in the next h.Step(), so
    // several pointers can change in one frame.
    void Finger(int id, Vec2 at, bool held) { input().SetTouch(id, at, held); }
    void Mouse(Vec2 at, bool held) {
        input().pointerPosition = at;
        input().SetPointerButton(0, held);
    }
    // Emptying the journal as it is read means each check sees only what happened since the last
    // one.
    Journal Take() { return std::exchange(journal, {}); }
};

TEST(TouchState, ATapWithinOneFrameIsHeldThenUpThenGoneAndItsIdFreed) {
    InputState state;
    // The first free id is 1, which the next line relies on to lift the same finger.
    state.SetTouch(state.FreeTouchId(), {10, 10}, true);
    state.SetTouch(1, {12, 10}, false);  // lifted before the frame was read
    state.SetTouch(state.FreeTouchId(), {50, 50}, true);
    ASSERT_EQ(state.touches.size(), 2u);
    // Though the finger is already up, the press still shows for this frame, so a quick tap is not
    // lost. The position is the later one.
    EXPECT_EQ(state.touches[0].phase, InputState::kDown | InputState::kHeld);
    EXPECT_EQ(state.touches[0].position, (Vec2{12, 10}));
    EXPECT_EQ(state.touches[1].id, 2);

    // The lift that was kept back shows now, while the second finger goes from newly down to
    // merely held.
    state.BeginFrame();
    EXPECT_EQ(state.touches[0].phase, InputState::kUp);
    EXPECT_EQ(state.touches[1].phase, InputState::kHeld);
    EXPECT_EQ(state.FreeTouchId(), 3) << "an id is not handed out again while its lift is being read";

    // The lifted touch has had its frame and is dropped, which frees id 1 for the next finger.
    state.BeginFrame();
    ASSERT_EQ(state.touches.size(), 1u);
    EXPECT_EQ(state.touches[0].id, 2);
    EXPECT_EQ(state.FreeTouchId(), 1);
}

TEST_F(PointerFixture, EachFingerPressesDragsAndLetsGoOfItsOwnElement) {
    Finger(1, kLeft, true);
    Finger(2, kRight, true);
    h.Step();
    EXPECT_EQ(Take(), (Journal{"Left down 1", "Right down 2"}));

    // A move of 30 stays well inside each square, so both fingers are still over the element they
    // pressed.
    Finger(1, kLeft + Vec2{0, 30}, true);
    Finger(2, kRight + Vec2{0, -30}, true);
    h.Step();
    EXPECT_EQ(Take(), (Journal{"Left drag 1", "Right drag 2"}));
    EXPECT_EQ(left->lastDrag, (kLeft + Vec2{0, 30}));
    EXPECT_EQ(right->lastDrag, (kRight + Vec2{0, -30}));

    // The first finger slides onto the other element and lifts there: its own element lets go
    // and nothing is clicked; the second finger is still holding.
    Finger(1, kRight, true);
    h.Step();
    Finger(1, kRight, false);
    h.Step();
    // The drag goes to Left though the finger is over Right, since an element keeps the pointer
    // that pressed it. Right hears nothing of finger 1.
    EXPECT_EQ(Take(), (Journal{"Left drag 1", "Left up 1"}));

    // The finger was last 30 px above this point, so the frame that lifts it reports a drag first,
    // then the up and the click.
    Finger(2, kRight, false);
    h.Step();
    EXPECT_EQ(Take(), (Journal{"Right drag 2", "Right up 2", "Right click 2"}));

    // A finger that vanishes from the input without lifting lets go, without a click.
    Finger(1, kLeft, true);
    h.Step();
    // Wiping the list takes the touch away without its lift ever being reported.
    input().touches.clear();
    h.Step();
    EXPECT_EQ(Take(), (Journal{"Left down 1", "Left up 1"}));
}

TEST_F(PointerFixture, AClickNeedsTheDownAndTheUpOfOnePointer) {
    struct Move {
        int pointer;  // 0 the mouse
        Vec2 at;
        bool held;
    };
    struct Case {
        const char* name;
        // The outer list holds frames and the inner ones the moves made before that frame is
        // stepped; an empty inner list is a frame in which nothing changes.
        std::vector<std::vector<Move>> frames;
        int clicks;
    };
    // In the two rows that expect 0 the pointers trade places while held, so Left sees one
    // pointer's press and another's lift but never both from the same one.
    const Case cases[] = {
        {"a mouse click", {{{0, kLeft, true}}, {{0, kLeft, false}}}, 1},
        {"a tap within one frame", {{{1, kLeft, true}, {1, kLeft, false}}, {}}, 1},
        {"a finger held while another taps beside it", {{{1, kLeft, true}}, {{2, kLeft, true}}, {{2, kLeft, false}}, {{1, kLeft, false}}}, 2},
        {"pressed by one finger, lifted there by another",
         {{{1, kLeft, true}, {2, kNowhere, true}}, {{1, kNowhere, true}, {2, kLeft, true}}, {{1, kNowhere, false}, {2, kLeft, false}}},
         0},
        {"pressed by the mouse, lifted there by a finger",
         {{{0, kLeft, true}, {1, kNowhere, true}}, {{0, kNowhere, true}, {1, kLeft, true}}, {{1, kLeft, false}}, {{0, kNowhere, false}}},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& frame : c.frames) {
            for (const Move& m : frame) m.pointer == 0 ? Mouse(m.at, m.held) : Finger(m.pointer, m.at, m.held);
            h.Step();
        }
        // A tap made within one frame is lifted a frame later, so one more step lets late events
        // arrive and leaves no pointer held for the next row.
        h.Step();
        const Journal events = Take();
        // The pointer id at the end of the entry is ignored, so clicks by any finger or the mouse
        // on Left count together.
        EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("Left click"); }), c.clicks);
    }
}

TEST_F(PointerFixture, TwoButtonsHeldAtOnceAndAHarnessPressStillClicks) {
    int clicks = 0;
    // At y 600 these reach from 500 to 700, clear of the fixture's squares, which end at 460.
    auto& gas = Element("Gas", {300, 600}).AddComponent<engine::Button>();
    auto& brake = Element("Brake", {900, 600}).AddComponent<engine::Button>();
    // Only the gas has a listener, so lifting off the brake does not change the count.
    gas.AddListener([&clicks] { ++clicks; });
    h.Step();
    Finger(1, {300, 600}, true);
    Finger(2, {900, 600}, true);
    h.Step();
    EXPECT_TRUE(gas.pressed());
    EXPECT_TRUE(brake.pressed());
    Finger(2, {900, 600}, false);
    Finger(3, {300, 600}, true);  // a second finger on the gas
    h.Step(2);
    EXPECT_TRUE(gas.pressed()) << "the other finger's lift leaves this button held";
    EXPECT_FALSE(brake.pressed());
    // The first finger's lift is already a click, so the count reaches 1 while the button still
    // reads as pressed.
    Finger(1, {300, 600}, false);
    h.Step(2);
    EXPECT_TRUE(gas.pressed()) << "held by its second finger";
    EXPECT_EQ(clicks, 1);
    Finger(3, {300, 600}, false);
    h.Step(2);
    EXPECT_FALSE(gas.pressed());
    EXPECT_EQ(clicks, 2) << "each finger's own down and up is a click";

    // Pressing by name through the harness must still work after real fingers have used the same
    // button, and adds the third click.
    ASSERT_TRUE(h.Press("Gas"));
    EXPECT_EQ(clicks, 3);
}

}  // namespace
