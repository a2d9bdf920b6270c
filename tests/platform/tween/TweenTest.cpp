/*
 * Runs tweens on objects in a fresh engine and checks position, scale, rotation and callbacks
 * after a known number of frames. A plain `Step` is a quarter second, so a linear 1 s tween is a
 * quarter done after one frame and finished after four, and many results can be compared exactly.
 * Callbacks are found by method name on a `Probe`, which records what it receives. The group names
 * are aliases of one fixture, so they sort the tests without changing their setup.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "TweenFixture.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "tween/Tween.h"

using engine::Vec3;
using tween::Args;
using tween::Axes;
using tween::Ease;
using tween::LoopType;
using tweentest::Probe;
using tweentest::TweenFixture;

namespace {

// Linear easing makes the expected values simple fractions of the distance; the default ease is
// left to tests that look only at the end or at whether a tween is running.
Args Linear(float time) { return Args().Time(time).Ease(Ease::linear); }

using Moves = TweenFixture;

// Axes that are not named keep their values. Halfway, the world move stands at 1 + (11 - 1) / 2 =
// 6. The local one ends at 11 inside a parent at 100, which reads as 111 in world space.
TEST_F(Moves, NamedAxesOnlyInWorldOrLocalSpace) {
    auto& parent = Make("Parent", {100, 0, 0});
    auto& world = Make("World", {1, 2, 3});
    auto& local = Make("Local", {1, 2, 3}, &parent);
    tween::MoveTo(world, Axes().X(11), Linear(1));
    tween::MoveTo(local, Axes().X(11), Linear(1).Local());
    Step(2);
    EXPECT_EQ(world.transform().position(), (Vec3{6, 2, 3}));
    Step(2);
    EXPECT_EQ(world.transform().position(), (Vec3{11, 2, 3}));
    EXPECT_EQ(local.transform().localPosition(), (Vec3{11, 2, 3}));
    EXPECT_EQ(local.transform().position(), (Vec3{111, 2, 3}));
}

TEST_F(Moves, StartAfterTheirDelayFromWhereTheObjectThenIs) {
    auto& go = Make("Go");
    tween::MoveTo(go, Vec3{8, 0, 0}, Linear(1).Delay(0.5f));
    Step(1);
    go.transform().SetPosition({4, 4, 4});  // moved by something else during the delay
    Step(1);
    EXPECT_EQ(go.transform().position(), (Vec3{4, 4, 4})) << "still in its delay";
    Step(2);
    // Halfway from (4, 4, 4) to (8, 0, 0). A start position taken at creation would give (4, 0, 0)
    // instead.
    EXPECT_EQ(go.transform().position(), (Vec3{6, 2, 2}));
}

TEST_F(Moves, ByAnAmountFromTheStart) {
    // The level list's pattern: several relative moves in one frame; the newest one is kept,
    // and all of them measure from the same start.
    auto& content = Make("Content", {10, 5, 0});
    // The last pass moves by -150, so the end is 10 - 150 = -140. Adding up all four moves would
    // give -290.
    for (int i = 0; i < 4; ++i) tween::MoveBy(content, Axes().X(-50.0f * i), Linear(0.5f));
    Step(2);
    EXPECT_EQ(content.transform().position(), (Vec3{-140, 5, 0}));
}

TEST_F(Moves, FromJumpsAtOnceAndTravelsBackAfterTheDelay) {
    auto& go = Make("Go", {5, 7, 0});
    tween::MoveFrom(go, Axes().Y(1000), Linear(0.5f).Delay(0.5f));
    // Read before any frame has run: the jump happens inside the call, so the element is never
    // shown at its resting place first.
    EXPECT_EQ(go.transform().position(), (Vec3{5, 1000, 0}));
    Step(2);
    EXPECT_EQ(go.transform().position(), (Vec3{5, 1000, 0}));
    // One frame is half of the 0.5 s journey, and (1000 + 7) / 2 = 503.5.
    Step(1);
    EXPECT_EQ(go.transform().position(), (Vec3{5, 503.5f, 0}));
    Step(1);
    EXPECT_EQ(go.transform().position(), (Vec3{5, 7, 0}));
}

TEST_F(Moves, FromAgainWhileTheFirstIsUnderWayStillEndsAtRest) {
    // A page shown again mid-entrance: its element is off-screen or on the way back when the
    // second entrance starts, yet the element must still come home.
    auto& go = Make("Go", {0, 7, 0});
    tween::MoveFrom(go, Axes().Y(1000), Linear(1).Delay(0.25f));
    Step(3);
    // After the 0.25 s delay and 0.5 s of travel the element is at 503.5. The second call must
    // still aim for 7; taking the current position as home would leave the element stranded there.
    ASSERT_GT(go.transform().position().y, 7.0f);
    tween::MoveFrom(go, Axes().Y(1000), Linear(1).Delay(0.25f));
    Step(8);
    EXPECT_EQ(go.transform().position(), (Vec3{0, 7, 0}));
    EXPECT_FALSE(tween::IsTweening(go));
}

// Home has to be kept relative to the parent. In the first row the parent's scale is zero, so a
// world position says nothing about the child's place in it, and in the second the parent slides
// away during the journey. The check therefore reads the local position.
TEST_F(Moves, FromComesHomeToItsPlaceInAParentThatMovesOrGrowsMeanwhile) {
    struct Case {
        const char* name;
        Vec3 parentScale;
        void (*meanwhile)(engine::GameObject& parent);
    };
    const Case cases[] = {
        {"a panel growing from nothing", {0, 0, 0},
         [](engine::GameObject& p) { tween::ScaleTo(p, Vec3{1, 1, 1}, Linear(0.5f).Delay(0.5f)); }},
        {"a panel sliding in", {1, 1, 1},
         [](engine::GameObject& p) { tween::MoveTo(p, Axes().Y(-300), Linear(0.5f)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& panel = Make("Panel", {100, 0, 0});
        auto& button = Make("Button", {50, 60, 0}, &panel);
        panel.transform().SetLocalScale(c.parentScale);
        tween::MoveFrom(button, Axes().Y(1000), Linear(1));
        c.meanwhile(panel);
        // 1.5 s, long enough for the button's 1 s journey and for the growing panel, which
        // finishes at 1 s.
        Step(6);
        EXPECT_EQ(button.transform().localPosition(), (Vec3{50, 60, 0}));
        engine::GameObject::Destroy(&panel);
        Step();
    }
}

// The duration comes from the straight-line distance, not the longest axis: 5 / 2.5 = 2 s, so 1 s
// is exactly halfway. Using 4 units would give 1.6 s and a different midpoint.
TEST_F(Moves, AtASpeedTakeDistanceOverSpeed) {
    auto& go = Make("Go");
    tween::MoveTo(go, Vec3{3, 4, 0}, Args().Speed(2.5f).Ease(Ease::linear));  // 5 units: 2 s
    Step(4);
    EXPECT_EQ(go.transform().position(), (Vec3{1.5f, 2, 0}));
    Step(4);
    EXPECT_EQ(go.transform().position(), (Vec3{3, 4, 0}));
    EXPECT_FALSE(tween::IsTweening(go));
}

// A newer tween of the same kind replaces the running one when it starts; the older one stops
// where it is. Each row drives x first, then y from 0.5 s.
struct Channel {
    const char* name;
    // `MoveTo` can also be called with a `Vec3` target, so this pointer type is what picks the
    // `Axes` form when the table below takes its address.
    void (*start)(engine::GameObject&, Axes, Args);
    Vec3 (*read)(const engine::Transform&);
};
const Channel kChannels[] = {
    {"move", tween::MoveTo, [](const engine::Transform& t) { return t.position(); }},
    {"scale", tween::ScaleTo, [](const engine::Transform& t) { return t.localScale(); }},
    {"rotate", tween::RotateTo, [](const engine::Transform& t) { return t.localEulerAngles(); }},
};

TEST_F(Moves, ANewerTweenOfTheSameKindReplacesTheRunningOneWhenItStarts) {
    for (const Channel& c : kChannels) {
        SCOPED_TRACE(c.name);
        auto& go = Make(c.name);
        // Gives scale the same zero start as position and angles, so one set of numbers fits every
        // row: 40 * 0.5 / 2 = 10. From a scale of 1 the reading would be 10.75.
        go.transform().SetLocalScale({0, 0, 0});
        c.start(go, Axes().X(40), Linear(2));
        c.start(go, Axes().Y(20), Linear(0.5f).Delay(0.5f));
        Step(2);
        const float xWhenReplaced = c.read(go.transform()).x;
        EXPECT_NEAR(xWhenReplaced, 10, 1e-3f);
        // Two more seconds would have carried the older tween to 40 had it only been paused.
        Step(8);
        EXPECT_NEAR(c.read(go.transform()).x, xWhenReplaced, 1e-3f) << "the older tween stopped";
        EXPECT_NEAR(c.read(go.transform()).y, 20, 1e-3f);
        EXPECT_FALSE(tween::IsTweening(go));
    }
}

// A punch does not replace a `ScaleTo` on the same object, and value tweens do not replace each
// other. The scale tween names x and the punch names y, so the final (2, 1, 1) shows that both ran
// and the punch returned to its start.
TEST_F(Moves, KindsThatDoNotCompeteRunSideBySide) {
    auto& go = Make("Go");
    auto& probe = go.AddComponent<Probe>();
    tween::MoveTo(go, Axes().X(10), Linear(1).OnComplete("OnDone"));
    tween::ScaleTo(go, Axes().X(2), Linear(1).OnComplete("OnDone"));
    tween::PunchScale(go, {0, 1, 0}, Args().Time(1).OnComplete("OnDone"));
    tween::ValueTo(go, 0.0f, 1.0f, Linear(1).OnUpdate("OnFloat").OnComplete("OnDone"));
    tween::ValueTo(go, 5.0f, 3.0f, Linear(1).OnUpdate("OnFloat").OnComplete("OnDone"));
    Step(4);
    EXPECT_EQ(probe.completed, 5);
    EXPECT_EQ(go.transform().position().x, 10);
    EXPECT_EQ(go.transform().localScale(), (Vec3{2, 1, 1}));
    // Two value tweens over four frames make 8 updates. Within a frame they arrive in creation
    // order, so the last pair holds the end values 1 and 3.
    ASSERT_EQ(probe.floats.size(), 8u);
    EXPECT_EQ(probe.floats[6], 1.0f);
    EXPECT_EQ(probe.floats[7], 3.0f);
}

// From 350 to 10 is 20 degrees forwards through 360. Going the long way round would read 180 at
// the halfway point.
TEST_F(Moves, RotationsTakeTheShortWayRound) {
    auto& go = Make("Go");
    go.transform().SetLocalEulerAngles({0, 350, 0});
    tween::RotateTo(go, Axes().Y(10), Linear(1).Local());
    Step(2);
    EXPECT_NEAR(go.transform().localEulerAngles().y, 0, 1e-3f);  // 360 reads as 0
    Step(2);
    EXPECT_NEAR(go.transform().localEulerAngles().y, 10, 1e-3f);
}

using Punch = TweenFixture;

TEST_F(Punch, ShakesOnTheNamedAxisAndEndsExactlyAtTheStartScale) {
    auto& go = Make("Btn");
    const Vec3 start{0.9f, 1.3f, 1.1f};
    go.transform().SetLocalScale(start);
    tween::PunchScale(go, {0, 0.5f, 0}, Args().Time(0.2f));
    float widest = 0;
    // 20 frames at 60 per second last about 0.33 s, so the loop also covers frames after the 0.2 s
    // punch has ended.
    for (int i = 0; i < 20; ++i) {
        Step(1, 1.0f / 60);
        const Vec3 s = go.transform().localScale();
        EXPECT_EQ(s.x, start.x);
        EXPECT_EQ(s.z, start.z);
        widest = std::max(widest, std::abs(s.y - start.y));
    }
    EXPECT_GT(widest, 0.2f) << "it did shake";
    // Compared exactly although 0.9, 1.3 and 1.1 have no exact binary form, so the end must
    // restore the stored start scale and not a recomputed one.
    EXPECT_EQ(go.transform().localScale(), start);
    EXPECT_FALSE(tween::IsTweening(go));
}

using Values = TweenFixture;

TEST_F(Values, HandEveryStepToTheUpdateMethodAndEndOnTheExactValue) {
    auto& go = Make("Go");
    auto& probe = go.AddComponent<Probe>();
    tween::ValueTo(go, engine::Vec2{0, 10}, engine::Vec2{4, 2}, Linear(0.5f).OnUpdate("OnVec2").OnComplete("OnDone"));
    tween::ValueTo(go, Vec3{0, 0, 0}, Vec3{1, 2, 3}, Linear(0.5f).OnUpdate("OnVec3"));
    tween::ValueTo(go, engine::Color(1, 1, 1, 0), engine::Color(1, 0, 1, 1), Linear(0.5f).OnUpdate("OnColor"));
    Step(3);  // the third frame has nothing left to hand over
    // Two frames fill the 0.5 s, so each list holds the midpoint and the exact end, with no update
    // for the start value. Here the midpoint of (0, 10) and (4, 2) is (2, 6).
    EXPECT_EQ(probe.vec2s, (std::vector<engine::Vec2>{{2, 6}, {4, 2}}));
    EXPECT_EQ(probe.vec3s, (std::vector<Vec3>{{0.5f, 1, 1.5f}, {1, 2, 3}}));
    EXPECT_EQ(probe.colors, (std::vector<engine::Color>{{1, 0.5f, 1, 0.5f}, {1, 0, 1, 1}}));
    EXPECT_EQ(probe.completed, 1);
}

// Only the listener carries a `Probe`, so anything recorded must have gone to the named target.
// The tweens last a single frame, which makes one update each. The value tween passes its value,
// while the move calls a method without arguments.
TEST_F(Values, CallBackOnAnotherTargetWhenNamed) {
    auto& tweened = Make("Tweened");
    auto& listener = Make("Listener");
    auto& probe = listener.AddComponent<Probe>();
    tween::ValueTo(tweened, 0.0f, 1.0f, Linear(0.25f).OnUpdate("OnFloat").CallbackTarget(listener));
    tween::MoveTo(tweened, Axes().X(1), Linear(0.25f).OnUpdate("OnMoved").CallbackTarget(listener));
    Step(2);
    EXPECT_EQ(probe.floats, (std::vector<float>{1}));
    EXPECT_EQ(probe.moved, 1);
}

TEST_F(Values, AnUnansweredMethodNameIsReportedOnce) {
    // Capturing starts before the tween exists, so an error logged at creation would count as
    // well.
    engine::LogCapture log;
    auto& go = Make("Go");
    tween::ValueTo(go, 0.0f, 1.0f, Linear(1).OnUpdate("NoSuchMethod"));
    // The tween would call the missing method on several frames, yet one error is expected.
    Step(5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("NoSuchMethod"));
}

using Loops = TweenFixture;

TEST_F(Loops, LoopRestartsAndPingPongTurnsBackEndlessly) {
    auto& looped = Make("Looped");
    auto& pingPong = Make("PingPong");
    tween::MoveTo(looped, Axes().X(4), Linear(1).Loop(LoopType::loop));
    tween::MoveTo(pingPong, Axes().X(4), Linear(1).Loop(LoopType::pingPong));
    // The two differ at the fourth frame, when the first pass ends: the loop already reads 0, its
    // start, while the ping-pong shows 4 before it turns.
    const float expectLoop[] = {1, 2, 3, 0, 1, 2};
    const float expectPingPong[] = {1, 2, 3, 4, 3, 2};
    for (int i = 0; i < 6; ++i) {
        Step(1);
        EXPECT_EQ(looped.transform().position().x, expectLoop[i]) << "step " << i;
        EXPECT_EQ(pingPong.transform().position().x, expectPingPong[i]) << "step " << i;
    }
    EXPECT_TRUE(tween::IsTweening(pingPong));
}

// A duration of zero must not upset the progress calculation. The last row reaches it indirectly,
// since 0 units at a speed of 2 take 0 s. Looped tweens stay at the target and keep running
// without ever reporting completion.
TEST_F(Loops, ZeroTimeJumpsToTheEndAndOnlyALoopedTweenKeepsRunning) {
    struct Case {
        const char* name;
        float startX;
        Args args;
        bool completes;
    };
    const Case cases[] = {
        {"no loop, no time", 0, Args().Time(0), true},
        {"loop, no time", 0, Args().Time(0).Loop(LoopType::loop), false},
        {"ping-pong, no time", 0, Args().Time(0).Loop(LoopType::pingPong), false},
        {"ping-pong to where it is, at a speed", 7, Args().Speed(2).Loop(LoopType::pingPong), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& go = Make(c.name, {c.startX, 0, 0});
        auto& probe = go.AddComponent<Probe>();
        // The callback is added to a copy, because the rows are const. Earlier looped tweens are
        // still running at this point, but on objects of their own.
        tween::MoveTo(go, Axes().X(7), Args(c.args).OnComplete("OnDone"));
        Step(4);
        EXPECT_EQ(go.transform().position().x, 7);
        EXPECT_EQ(probe.completed, c.completes ? 1 : 0);
        EXPECT_EQ(tween::IsTweening(go), !c.completes);
    }
}

using Lifetime = TweenFixture;

TEST_F(Lifetime, IsTweeningFromCreationThroughTheDelayUntilTheEnd) {
    auto& go = Make("Go");
    EXPECT_FALSE(tween::IsTweening(go));
    tween::ScaleTo(go, Vec3{2, 2, 2}, Args().Time(0.5f).Delay(0.5f));
    EXPECT_TRUE(tween::IsTweening(go));
    // 0.75 s is past the delay and halfway through the tween. The next frame reaches 1 s, and the
    // tween must be gone within that same frame.
    Step(3);
    EXPECT_TRUE(tween::IsTweening(go));
    Step(1);
    EXPECT_FALSE(tween::IsTweening(go));
}

TEST_F(Lifetime, APausedGameHoldsEveryTween) {
    auto& delayed = Make("Delayed");
    auto& moving = Make("Moving");
    auto& probe = moving.AddComponent<Probe>();
    tween::MoveTo(delayed, Axes().X(1), Linear(0.5f).Delay(0.25f));
    tween::MoveTo(moving, Axes().X(1), Linear(1));
    tween::ValueTo(moving, 0.0f, 1.0f, Linear(1).OnUpdate("OnFloat"));
    // This frame uses up the whole 0.25 s delay and a quarter of the other tweens, so the pause
    // catches one tween about to start and two under way.
    Step(1);
    engine::Time::SetTimeScale(0);
    Step(20);
    EXPECT_EQ(delayed.transform().position().x, 0);
    EXPECT_EQ(moving.transform().position().x, 0.25f);
    // Only the latest value is checked, which leaves open whether updates are still called during
    // the pause.
    EXPECT_EQ(probe.floats.back(), 0.25f);
    engine::Time::SetTimeScale(1);
    Step(3);
    EXPECT_EQ(delayed.transform().position().x, 1);
    EXPECT_EQ(moving.transform().position().x, 1);
}

TEST_F(Lifetime, StopDropsEveryTweenOfTheObjectWhereItIsWithoutCallbacks) {
    auto& go = Make("Go");
    auto& other = Make("Other");
    auto& probe = go.AddComponent<Probe>();
    tween::MoveTo(go, Axes().X(4), Linear(1).OnComplete("OnDone"));
    tween::ScaleTo(go, Vec3{3, 3, 3}, Linear(1).Delay(0.5f).OnComplete("OnDone"));
    tween::ValueTo(go, 0.0f, 1.0f, Linear(1).OnUpdate("OnFloat").OnComplete("OnDone"));
    tween::MoveTo(other, Axes().X(4), Linear(1));
    Step(1);
    // The jump to y = 9 takes effect in the call, so stopping the tween afterwards does not undo
    // it. With x at 1 after one frame, the object rests at (1, 9, 0).
    tween::MoveFrom(go, Axes().Y(9), Linear(1));  // created in the frame it is stopped
    tween::Stop(go);
    EXPECT_FALSE(tween::IsTweening(go));
    // Counted after the stop, so any later update would show as a difference.
    const std::size_t updates = probe.floats.size();
    Step(8);
    EXPECT_EQ(go.transform().position(), (Vec3{1, 9, 0})) << "stays where it was, the jump included";
    EXPECT_EQ(go.transform().localScale(), (Vec3{1, 1, 1})) << "the delayed tween never starts";
    EXPECT_EQ(probe.floats.size(), updates);
    EXPECT_EQ(probe.completed, 0);
    EXPECT_EQ(other.transform().position().x, 4) << "other objects' tweens run on";

    tween::MoveTo(go, Axes().X(0), Linear(0.5f));
    Step(2);
    EXPECT_EQ(go.transform().position().x, 0) << "a tween started after the stop runs";
}

// Stopping from inside a callback removes tweens while the frame is still working through them.
// The first object is stopped by a completion and the second by an update, and `StopAll` adds to
// `completed` itself, so the expected count is 1 for both. A count of 2 on the second would mean
// `OnDone` ran after the stop.
TEST_F(Lifetime, ACallbackMayStopItsOwnObject) {
    auto& byCompletion = Make("ByCompletion");
    auto& byUpdate = Make("ByUpdate");
    auto& completing = byCompletion.AddComponent<Probe>();
    auto& updating = byUpdate.AddComponent<Probe>();
    tween::MoveTo(byCompletion, Axes().X(4), Linear(1));
    tween::ValueTo(byCompletion, 0.0f, 1.0f, Linear(0.25f).OnComplete("StopAll"));
    tween::MoveTo(byUpdate, Axes().X(2), Linear(0).OnUpdate("StopAll").OnComplete("OnDone"));
    Step(3);
    EXPECT_FALSE(tween::IsTweening(byCompletion));
    // The move took its first step, 4 * 0.25 = 1, before the value tween finished in the same
    // frame and stopped it.
    EXPECT_EQ(byCompletion.transform().position().x, 1);
    EXPECT_EQ(completing.completed, 1);
    EXPECT_EQ(updating.completed, 1) << "stopped by its update, it does not complete";
    tween::MoveTo(byCompletion, Axes().X(4), Linear(0.25f));
    Step(4);
    EXPECT_EQ(byCompletion.transform().position().x, 4) << "the object's record survived";
}

TEST_F(Lifetime, DeactivationPausesAndDestructionDrops) {
    auto& parent = Make("Page");
    auto& child = Make("Element", {}, &parent);
    auto& doomed = Make("Doomed");
    auto& listener = Make("Listener");
    auto& probe = listener.AddComponent<Probe>();
    tween::MoveTo(child, Axes().X(4), Linear(1).Delay(0.25f));
    // The callbacks go to a listener that outlives the tweened object, so it would record any call
    // made after the destruction.
    tween::ValueTo(doomed, 0.0f, 1.0f, Linear(1).OnUpdate("OnFloat").OnComplete("OnDone").CallbackTarget(listener));
    Step(2);
    parent.SetActive(false);
    engine::GameObject::Destroy(&doomed);
    Step(1);
    // Taken one frame after `Destroy`, so the test does not settle whether an update may still
    // arrive in that frame.
    const std::size_t updatesBeforeDestruction = probe.floats.size();
    Step(7);
    EXPECT_EQ(probe.floats.size(), updatesBeforeDestruction) << "a destroyed object's tween stops calling back";
    EXPECT_EQ(child.transform().position().x, 1) << "held while its page is hidden";
    EXPECT_TRUE(tween::IsTweening(child));
    parent.SetActive(true);
    // The child had travelled 0.25 s of its 1 s when it was hidden, so the three frames are
    // exactly the remainder.
    Step(3);
    EXPECT_EQ(child.transform().position().x, 4);
    EXPECT_EQ(probe.completed, 0);
    // An object created after the destruction must not take over the tween record of the destroyed
    // one.
    auto& newcomer = Make("Newcomer");
    EXPECT_FALSE(tween::IsTweening(newcomer));
}

}  // namespace
