/*
 * Checks three UI animations by stepping time and reading an object's transform: the bounce of a
 * pressed button, the endless pulse, and the glow that sweeps across a title. The fixtures build
 * on a shared one that makes objects and runs frames, and they add the component under test. Since
 * the bounce and the pulse both scale the same object, some tests combine them. The expected
 * numbers come from the timing of the animations, so the length of a step matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "UiAnimFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "tween/Tween.h"
#include "uianim/ButtonClickEffect.h"
#include "uianim/PingPongAnim.h"
#include "uianim/TitleGlowAnimation.h"

using engine::GameObject;
using engine::Vec3;

namespace {

// The button is declared before the image because the image is added to it during initialisation.
// The click effect comes last, once both exist.
struct Buttons : uianimtest::UiAnimFixture {
    GameObject& button = Make("Button");
    engine::Image& image = button.AddComponent<engine::Image>();

    Buttons() { button.AddComponent<game::ButtonClickEffect>(); }
    Vec3 scale() { return button.transform().localScale(); }
};

// The second press comes at 0.1 s, halfway through the bounce. At about 0.21 s the first bounce of
// 0.2 s is over, while one restarted by the second press would run until 0.3 s.
TEST_F(Buttons, APressDuringTheBounceIsIgnored) {
    engine::EventSystem::Press(button);
    float widest = 0;
    for (int i = 0; i < 6; ++i) {  // 0.1 s
        Step();
        // Measured as a distance from 1, so it counts whether y grows or shrinks.
        widest = std::max(widest, std::abs(scale().y - 1));
        EXPECT_EQ(scale().x, 1) << "only y stretches";
    }
    EXPECT_GT(widest, 0.05f) << "it bounced";
    engine::EventSystem::Press(button);
    Run(0.11);
    EXPECT_FALSE(tween::IsTweening(button)) << "only the first bounce ran, over 0.2 s";
    EXPECT_EQ(scale(), (Vec3{1, 1, 1}));
}

TEST_F(Buttons, APulsingButtonNeverBounces) {
    auto& pulse = button.AddComponent<game::PingPongAnim>();
    pulse.AnimSpeed = 0.2f;
    // Lets the pulse get going, so that the press meets a button that is already being scaled.
    Run(0.2);
    engine::EventSystem::Press(button);
    for (int i = 0; i < 20; ++i) {
        Step();
        // A bounce changes y alone and would make the two differ; the pulse moves x and y
        // together.
        EXPECT_EQ(scale().x, scale().y) << "the pulse alone scales it";
    }
}

// The label has no press handler, so the press passes up to its parent. The effect still stays
// quiet, because it goes by the button's own image and not by whether a press arrived.
TEST_F(Buttons, NoBounceWhenItsOwnImageTakesNoPointerEvents) {
    image.raycastTarget = false;
    GameObject& label = Make("Label", &button);
    label.AddComponent<engine::Image>();
    engine::PointerEventData data;
    EXPECT_EQ(engine::EventSystem::PointerDown(label, data), &button) << "the press reaches the button";
    Run(0.1);
    EXPECT_FALSE(tween::IsTweening(button));
    EXPECT_EQ(scale(), (Vec3{1, 1, 1}));
}

using Pulse = uianimtest::UiAnimFixture;

TEST_F(Pulse, EachLegLastsTheScaleDistanceOverTheSpeed) {
    // From (1, 1, 1) to (1.1, 1.1, 1) is about 0.141 scale units: 0.71 s a leg at 0.2 a second.
    GameObject& go = Make("Pulsing");
    auto& pulse = go.AddComponent<game::PingPongAnim>();
    pulse.AnimSpeed = 0.2f;
    pulse.ScaleVal = 1.1f;
    Step(1, 0.001f);  // TweenButton runs; the pulse starts from the next frame
    const double start = Now();
    // The far end of a leg is flat under the default curve, but the near end is a sharp turn:
    // the pulse is back at its start scale every two legs.
    double lowest[2] = {2, 2};
    float lowestScale[2] = {2, 2};
    while (Now() < start + 3.2) {
        Step(1, 0.001f);
        const double t = Now() - start;
        // The returns are due at 1.41 s and 2.83 s, and 2.1 lies between them.
        const int half = t < 2.1 ? 0 : 1;
        const float x = go.transform().localScale().x;
        // The pulse also sits at its lowest scale at the very start; skipping the first 0.8 s, a
        // little more than one leg, keeps that from being taken for a return.
        if (t > 0.8 && x < lowestScale[half]) {
            lowestScale[half] = x;
            lowest[half] = t;
        }
        EXPECT_EQ(go.transform().localScale().z, 1);
    }
    EXPECT_NEAR(lowest[0], 2 * 0.7071, 0.01);
    EXPECT_NEAR(lowest[1], 4 * 0.7071, 0.01);
}

struct Glow : uianimtest::UiAnimFixture {
    GameObject& strip = Make("Glow");

    // Adds a glow that moves from 0 to 300 in the given time: 1.5 s makes 200 units a second, 0.8
    // s makes 375.
    game::TitleGlowAnimation& Sweep(float time, float delay) {
        auto& glow = strip.AddComponent<game::TitleGlowAnimation>();
        glow.time = time;
        glow.delay = delay;
        glow.moveFrom = 0;
        glow.moveTo = 300;
        return glow;
    }
    float x() { return strip.transform().localPosition().x; }
};

// The sweep starts at 2 s and needs 1.5 s, but the jump back comes at 3 s, so it never reaches
// 300. The next one starts at 5 s.
TEST_F(Glow, AJumpBackCutsALongSweepShort) {
    Sweep(1.5f, 1);
    RunUntil(2.0);
    EXPECT_EQ(x(), 0) << "the first sweep begins 2 s after the scene starts";
    RunUntil(2.9);
    EXPECT_NEAR(x(), 174, 8);  // 200 units a second for about 0.87 s
    RunUntil(3.1);
    EXPECT_EQ(x(), 0) << "jumped back after 1 s, short of 300";
    RunUntil(5.0);
    EXPECT_EQ(x(), 0);
    RunUntil(5.5);
    EXPECT_GT(x(), 50) << "the next sweep began 3 s after the previous one";
}

// This sweep takes 0.8 s from the 2 s mark and ends near 2.8 s, which leaves about 0.2 s at 300
// before the jump back at 3 s.
TEST_F(Glow, AShortSweepRestsAtItsEndUntilTheJumpBack) {
    Sweep(0.8f, 1);
    RunUntil(2.9);
    EXPECT_EQ(x(), 300);
    RunUntil(3.0);
    EXPECT_EQ(x(), 300);
    RunUntil(3.1);
    EXPECT_EQ(x(), 0);
}

TEST_F(Glow, APausedGameHoldsTheCycle) {
    Sweep(0.8f, 1);
    RunUntil(1.5);
    engine::Time::SetTimeScale(0);
    // At the usual 60 a second these frames would make 5 s, far more than the 0.5 s still missing,
    // so a cycle that ignored the pause would show.
    for (int i = 0; i < 300; ++i) Step();
    EXPECT_EQ(x(), 0);
    engine::Time::SetTimeScale(1);
    // 1.5 s before the pause and 0.45 s after it make 1.95 s of game time, just short of the start
    // at 2 s; the next 0.5 s goes past it.
    Run(0.45);
    EXPECT_EQ(x(), 0);
    Run(0.5);
    EXPECT_GT(x(), 0) << "the sweep came 2 s of game time after the start";
}

}  // namespace
