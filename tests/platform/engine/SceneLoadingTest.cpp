/*
 * Checks when a scene load takes effect, by stepping a harness frame by frame. A scene registered
 * with four build steps is loaded either asynchronously, one step per frame with activation that
 * can be held back, or plainly, all at once at the end of the frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"

namespace {

void RegisterFourStepScene() {
    engine::SceneTable::Register("Big", [](engine::SceneBuild& b) {
        for (int i = 0; i < 4; ++i) {
            // The index is captured by value because the step runs later, when the loop variable
            // is gone.
            b.AddStep([i](engine::Scene& s) { s.CreateObject("Part" + std::to_string(i)); });
        }
    });
}

TEST(AsyncLoading, ProgressMovesOverFramesAndActivationCanBeHeld) {
    harness::Harness h(harness::EngineOnly());
    RegisterFourStepScene();
    auto op = engine::SceneManager::LoadSceneAsync("Big");
    ASSERT_TRUE(op);
    // Set before the first frame, so the load cannot activate on its own.
    op->allowSceneActivation = false;
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        h.Step();
        seen.push_back(op->progress());
    }
    // Building fills the first 0.9 of the progress: four steps give 0.9 / 4 = 0.225 each. The last
    // two frames stay at 0.9 while activation is held.
    EXPECT_THAT(seen, ::testing::Pointwise(::testing::FloatNear(1e-6f), {0.225f, 0.45f, 0.675f, 0.9f, 0.9f, 0.9f}));
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(h.ActiveSceneName(), "") << "held: the old scene stays";
    EXPECT_EQ(h.Find("Part0"), nullptr) << "objects of an unactivated scene are not found";

    op->allowSceneActivation = true;
    h.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(h.ActiveSceneName(), "Big");
    EXPECT_NE(h.Find("Part3"), nullptr);
}

TEST(SceneLoading, UnknownNamesLogAnErrorAndChangeNothing) {
    harness::Harness h(harness::EngineOnly());
    RegisterFourStepScene();
    h.LoadScene("Big");
    engine::LogCapture log;
    engine::SceneManager::LoadScene("Nowhere");
    EXPECT_EQ(engine::SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    h.Step(3);
    EXPECT_EQ(h.ActiveSceneName(), "Big");
    // One error for each of the two calls, and none added by the three frames after them.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST(SceneLoading, APlainLoadHappensAtTheEndOfTheFrame) {
    harness::Harness h(harness::EngineOnly());
    RegisterFourStepScene();
    engine::SceneManager::LoadScene("Big");
    EXPECT_EQ(h.ActiveSceneName(), "");
    h.Step();
    EXPECT_EQ(h.ActiveSceneName(), "Big");
    EXPECT_NE(h.Find("Part3"), nullptr) << "a plain load runs every build step at once";
}

}  // namespace
