// The on-screen joystick through real pointer events on a 1280x720 screen.
#include <gtest/gtest.h>

#include "Harness.h"
#include "character/Joystick.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::Vec2;

// Builds a canvas with a round-trip from pointer to stick: the base image catches the press, the
// Joystick on it turns the drag into axes, and the handle shows the result. The closing step lets
// the new UI run one frame before a test touches it.
struct JoystickFixture : ::testing::Test {
    harness::Harness h{harness::EngineOnly()};
    character::Joystick* stick = nullptr;
    engine::RectTransform* knob = nullptr;
    static constexpr Vec2 kCentre{200, 520};  // screen pixels, y down
    static constexpr float kRadius = 100;

    JoystickFixture() {
        engine::Screen::SetSize(1280, 720);
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& base = engine::GameObject::Create("Joystick", &canvas);
        // Anchored to the top left corner, where y grows upwards, so the screen position 520
        // pixels down becomes -520.
        base.AddComponent<engine::RectTransform>().Place({0, 1}, {kCentre.x, -kCentre.y}, {2 * kRadius, 2 * kRadius});
        base.AddComponent<engine::Image>();
        engine::GameObject& handle = engine::GameObject::Create("Handle", &base);
        knob = &handle.AddComponent<engine::RectTransform>();
        knob->sizeDelta = {80, 80};
        // The handle lies over the middle of the base; as a raycast target it would take the press
        // meant for the joystick.
        handle.AddComponent<engine::Image>().raycastTarget = false;
        stick = &base.AddComponent<character::Joystick>();
        stick->handle = knob;
        h.Step();
    }
    // Plays one frame of pointer input. BeginFrame comes first, so that a change of the button
    // counts as new in this frame.
    void Pointer(Vec2 position, bool held) {
        engine::InputState& input = h.engine().input();
        input.BeginFrame();
        input.pointerPosition = position;
        input.SetPointerButton(0, held);
        h.Step();
    }
};

TEST_F(JoystickFixture, ADragGivesAxesFromMinusOneToOnePastTheDeadZone) {
    struct Case {
        const char* what;
        Vec2 offset;  // screen pixels from the centre, y down
        Vec2 axes;
    };
    // What lies past the dead zone is stretched to the full range: half way out gives (0.5 - 0.15)
    // / 0.85 = 0.41, and the rim still gives 1.
    const float dz = 0.15f;
    const Case cases[] = {
        {"the centre", {0, 0}, {0, 0}},
        {"inside the dead zone", {10, -10}, {0, 0}},
        {"the rim on the right", {kRadius, 0}, {1, 0}},
        {"far past the rim upwards", {0, -3 * kRadius}, {0, 1}},
        {"half way to the left", {-kRadius / 2, 0}, {-(0.5f - dz) / (1 - dz), 0}},
        {"down and right at the rim", {kRadius * 0.6f, kRadius * 0.8f}, {0.6f, -0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The drag starts with a press at the centre, since some offsets lie outside the base,
        // such as 300 pixels up with a radius of 100. The vertical axis has the opposite sign to
        // the offset, as screen y points down.
        Pointer(kCentre, true);
        Pointer(kCentre + c.offset, true);
        EXPECT_NEAR(stick->Horizontal(), c.axes.x, 1e-3f);
        EXPECT_NEAR(stick->Vertical(), c.axes.y, 1e-3f);
        Pointer(kCentre + c.offset, false);
        EXPECT_EQ(stick->Direction(), Vec2{}) << "let go";
        EXPECT_EQ(knob->anchoredPosition, Vec2{}) << "the handle goes back to the middle";
    }
}

TEST_F(JoystickFixture, TheHandleStaysInsideAndAHiddenStickReadsNothing) {
    Pointer(kCentre, true);
    Pointer(kCentre + Vec2{400, 0}, true);
    EXPECT_GT(knob->anchoredPosition.x, 40);
    EXPECT_LE(knob->anchoredPosition.x, kRadius);
    EXPECT_NEAR(knob->anchoredPosition.y, 0, 1e-3f);

    // Switched off while held, it lets go at once.
    stick->gameObject().SetActive(false);
    EXPECT_EQ(stick->Direction(), Vec2{});
    // Lets go of the pointer while the stick is hidden, so the press further down is a new one.
    Pointer(kCentre, false);
    stick->gameObject().SetActive(true);

    // Shrunk to nothing (as the garage keeps it until its intro ends) it cannot be grabbed.
    stick->transform().SetLocalScale({0, 0, 0});
    // On a stick of full size this point is the right rim, which would read as 1.
    Pointer(kCentre + Vec2{kRadius, 0}, true);
    EXPECT_EQ(stick->Direction(), Vec2{});
}

}  // namespace
