/*
 * Checks delayed calls by method name and coroutines on a component, using the harness to advance
 * game time. A recorder component and the test coroutines write to one shared journal, and the
 * tests count or compare its entries to see what ran and when.
 */
#include <gtest/gtest.h>

#include "Harness.h"
#include "Recorder.h"
#include "engine/Log.h"
#include "engine/RoutineScheduler.h"
#include "engine/Time.h"
#include "engine/World.h"

using engine::GameObject;
using enginetest::Journal;
using enginetest::Recorder;

namespace {

// Members are initialised in declaration order, which matters here: the harness comes before the
// lookup of the current world, and the journal and the object before the recorder that uses them.
struct Fixture : ::testing::Test {
    harness::Harness h{harness::EngineOnly()};
    Journal journal;
    GameObject& go = engine::World::Current().activeScene().CreateObject("Thing");
    Recorder& recorder = go.AddComponent<Recorder>(journal);

    int Count(const std::string& step) { return static_cast<int>(std::count(journal.begin(), journal.end(), step)); }
};

using DelayedCalls = Fixture;

TEST_F(DelayedCalls, RunByNameAfterTheirDelayWithArguments) {
    recorder.Invoke("Ping", 0.5f);
    recorder.Invoke("Say", 0.1f, std::string("hi"));
    recorder.Invoke("Count", 0.2f, 7);
    h.RunFor(0.45);
    EXPECT_EQ(Count("Ping"), 0);
    EXPECT_EQ(Count("Say hi"), 1);
    EXPECT_EQ(Count("Count 7"), 1);
    // The total is now 0.55 seconds, past the 0.5 delay; at 0.45 the call was still pending.
    h.RunFor(0.1);
    EXPECT_EQ(Count("Ping"), 1);
}

TEST_F(DelayedCalls, ZeroDelayMeansTheNextFrame) {
    h.Step();
    recorder.Invoke("Ping", 0);
    EXPECT_EQ(Count("Ping"), 0);
    h.Step();
    EXPECT_EQ(Count("Ping"), 1);
}

TEST_F(DelayedCalls, SurviveDeactivationAndDieWithTheObject) {
    recorder.Invoke("Ping", 0.2f);
    go.SetActive(false);
    h.RunFor(0.3);
    EXPECT_EQ(Count("Ping"), 1) << "a delayed call still runs on a deactivated object";

    recorder.Invoke("Ping", 0.2f);
    GameObject::Destroy(&go);
    h.RunFor(0.3);
    EXPECT_EQ(Count("Ping"), 1) << "and is dropped with a destroyed one";
}

TEST_F(DelayedCalls, AreHeldWhileTheGameIsPaused) {
    recorder.Invoke("Ping", 0.2f);
    engine::Time::SetTimeScale(0);
    h.RunFor(1.0);
    EXPECT_EQ(Count("Ping"), 0);
    engine::Time::SetTimeScale(1);
    // The paused second counted for nothing: 0.25 seconds of running time are still needed to pass
    // the delay of 0.2.
    h.RunFor(0.25);
    EXPECT_EQ(Count("Ping"), 1);
}

TEST_F(DelayedCalls, UnknownNamesAndWrongArgumentsLogAnErrorAndDoNothing) {
    engine::LogCapture log;
    recorder.Invoke("NoSuchMethod", 0);
    // The name exists but the method takes an int, so the call must be refused, not converted.
    recorder.Invoke("Count", 0, std::string("seven"));
    h.Step(2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "NoSuchMethod"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "takes int"));
    // Only the lifecycle steps are there, so neither bad call reached a method.
    EXPECT_EQ(journal, (Journal{"Awake", "OnEnable", "Start"}));
}

using Routines = Fixture;

// Waits before each tick, so the first entry comes about 0.1 seconds after the start, not at once.
engine::Routine Ticker(Journal& journal, int ticks) {
    for (int i = 0; i < ticks; ++i) {
        co_await engine::WaitForSeconds(0.1f);
        journal.push_back("tick");
    }
}

engine::Routine Outer(Journal& journal) {
    journal.push_back("outer begins");
    // Awaiting another routine suspends this one until the inner one has finished both ticks,
    // about 0.2 seconds in all.
    co_await Ticker(journal, 2);
    journal.push_back("outer ends");
}

TEST_F(Routines, WaitOnGameTimeAndNest) {
    recorder.StartCoroutine(Outer(journal));
    EXPECT_EQ(journal.back(), "outer begins") << "a routine runs at once until its first wait";
    // At 0.15 seconds one tick has passed; the next step brings the total to 0.25, after the
    // second tick and the end of the outer routine.
    h.RunFor(0.15);
    EXPECT_EQ(Count("tick"), 1);
    h.RunFor(0.1);
    EXPECT_EQ(journal.back(), "outer ends");
    EXPECT_EQ(h.engine().routines().running(), 0u);
}

TEST_F(Routines, StopWhenTheObjectIsDeactivatedOrDestroyed) {
    recorder.StartCoroutine(Ticker(journal, 100));
    h.RunFor(0.15);
    go.SetActive(false);
    // Reactivating at once shows that the routine was ended, not paused: a paused one would add
    // more of its 100 ticks in the next second.
    go.SetActive(true);
    h.RunFor(1.0);
    EXPECT_EQ(Count("tick"), 1) << "deactivation ends the routine for good";

    recorder.StartCoroutine(Ticker(journal, 100));
    GameObject::Destroy(&go);
    h.RunFor(1.0);
    EXPECT_EQ(Count("tick"), 1);
    EXPECT_EQ(h.engine().routines().running(), 0u);
}

TEST_F(Routines, DoNotStartOnAnInactiveObject) {
    engine::LogCapture log;
    go.SetActive(false);
    // The result 0 means no routine was started. Even the part before the first wait, which
    // normally runs at once, is not executed.
    EXPECT_EQ(recorder.StartCoroutine(Outer(journal)), 0u);
    EXPECT_EQ(Count("outer begins"), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "inactive"));
}

TEST_F(Routines, DisablingTheComponentAloneKeepsThemRunning) {
    recorder.StartCoroutine(Ticker(journal, 3));
    // Unlike deactivating the object, this leaves routines alone: all three ticks, at about 0.1,
    // 0.2 and 0.3 seconds, arrive within 0.35.
    recorder.SetEnabled(false);
    h.RunFor(0.35);
    EXPECT_EQ(Count("tick"), 3);
}

}  // namespace
