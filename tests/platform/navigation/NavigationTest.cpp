/*
 * Builds a navigation mesh from static box colliders and checks it in two ways: by asking it for
 * paths directly, and by stepping the engine while an agent patrols and its transform is read
 * back. The tests on the walled yard share one fixture, which lays out the floor and wall before
 * the test body runs. The remaining tests set up their own harness, for the cases with no
 * geometry, no mesh, or a camera that decides how often the agent steps.
 */
#include <gtest/gtest.h>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/scene3d/Animator.h"
#include "engine/scene3d/Camera.h"
#include "navigation/NavAgent.h"
#include "navigation/NavMeshSurface.h"
#include "navigation/StaticGeometry.h"
#include "physics/BoxCollider.h"

namespace {

using engine::Vec3;

// A 40 x 40 m floor with a 30 m wall across its middle, open at the +x end.
struct Yard : ::testing::Test {
    // Declared first because members are built in order: the harness has to be up before the next
    // line asks the current world for its scene.
    harness::Harness h{harness::EngineOnly()};
    engine::Scene& scene = engine::World::Current().activeScene();
    engine::GameObject& yard = scene.CreateObject("Yard");

    Yard() {
        // The floor's centre lies half its 1 m height below zero, so its top is at y = 0, the
        // height of every patrol point. The wall, 30 m wide around x = -5, spans x = -20 to 10;
        // the floor reaches x = 20, which leaves a 10 m gap.
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        Box("Wall", {-5, 1.5f, 0}, {30, 3, 1});
    }
    void Box(const char* name, Vec3 at, Vec3 size) {
        engine::GameObject& box = scene.CreateObject(name, &yard);
        box.transform().SetPosition(at);
        box.AddComponent<physics::BoxCollider>(size);
    }
    // A walker on the yard's surface looping between the two sides of the wall at 4 m/s.
    navigation::NavAgent& AddWalker() {
        yard.AddComponent<navigation::NavMeshSurface>();
        engine::GameObject& walker = scene.CreateObject("Walker", &yard);
        walker.transform().SetPosition({-10, 0, -8});
        auto& agent = walker.AddComponent<navigation::NavAgent>();
        agent.patrol = {{-10, 0, -8}, {-10, 0, 8}};
        agent.speed = 4;
        return agent;
    }
};

TEST_F(Yard, AWalkGoesRoundTheWallAndStaysOnTheFloor) {
    auto mesh = navigation::NavMesh::Build(navigation::CollectStaticGeometry(yard));
    ASSERT_TRUE(mesh);
    const auto path = mesh->FindPath({-10, 0, -8}, {-10, 0, 8});
    // A straight line would need only its two ends, so a third point proves at least one corner.
    ASSERT_GE(path.size(), 3u) << "not straight through the wall";
    float furthestX = -100;
    for (const Vec3& p : path) {
        furthestX = std::max(furthestX, p.x);
        EXPECT_NEAR(p.y, 0, 0.4f);
    }
    EXPECT_GT(furthestX, 10) << "round the wall's open end";
    EXPECT_NEAR(path.front().z, -8, 0.5f);
    EXPECT_NEAR(path.back().z, 8, 0.5f);
    // The target is 180 m beyond the floor's edge at x = 20, and an unreachable target gives an
    // empty path.
    EXPECT_TRUE(mesh->FindPath({-10, 0, -8}, {200, 0, 0}).empty()) << "nowhere near the mesh";
}

TEST(NavMesh, NoGeometryGivesNoMeshAndOneWarning) {
    harness::Harness h{harness::EngineOnly()};
    engine::LogCapture log;
    EXPECT_EQ(navigation::NavMesh::Build({}), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(Yard, AnAgentWalksItsLoopRoundTheWallAndStopsWhenSwitchedOff) {
    navigation::NavAgent& agent = AddWalker();
    engine::GameObject& walker = agent.gameObject();
    agent.reach = 25;  // the way round lies 20 m off the loop
    h.Step();
    float furthestX = -100;
    // The way round is about 2 x 21.5 = 43 m, nearly 11 s at 4 m/s, so 12 s of frames suffice.
    // Stopping at z = 7.5 ends the loop before the agent turns back for its other patrol point.
    for (int i = 0; i < 60 * 12 && walker.transform().position().z < 7.5f; ++i) {
        h.Step();
        furthestX = std::max(furthestX, walker.transform().position().x);
        // The wall fills z = -0.5 to 0.5 and ends at x = 10; being in that band at a smaller x
        // means having gone through it.
        EXPECT_FALSE(std::abs(walker.transform().position().z) < 0.6f && walker.transform().position().x < 9.5f)
            << "through the wall at frame " << i;
    }
    EXPECT_NEAR(walker.transform().position().z, 8, 0.6f) << "the far point reached";
    EXPECT_GT(furthestX, 10);
    agent.SetEnabled(false);
    const Vec3 stopped = walker.transform().position();
    h.RunFor(1);
    EXPECT_EQ(walker.transform().position(), stopped);
}

TEST_F(Yard, AWallWithNoWayRoundWithinReachIsNeverWalkedThrough) {
    // Reach keeps its default here, unlike the test above that raises it to 25, so the detour is
    // refused. In 8 s the walker could cover 32 m, twice the straight distance, yet it must stay
    // on its own side.
    engine::GameObject& walker = AddWalker().gameObject();
    h.Step();
    for (int i = 0; i < 60 * 8; ++i) {
        h.Step();
        ASSERT_LT(walker.transform().position().z, 0) << "frame " << i;
    }
}

TEST(NavAgent, WithoutAMeshWalksStraight) {
    harness::Harness h{harness::EngineOnly()};
    engine::GameObject& walker = engine::World::Current().activeScene().CreateObject("Walker");
    auto& agent = walker.AddComponent<navigation::NavAgent>();
    agent.patrol = {{0, 0, 0}, {0, 0, 10}};
    agent.speed = 2;
    h.Step();
    h.RunFor(2);
    EXPECT_NEAR(walker.transform().position().z, 4, 0.1f);
    EXPECT_NEAR(walker.transform().position().x, 0, 1e-4f);
}

// A walker far from the camera, whose figure is posed every few frames, steps on those frames
// only, with the time between: it keeps its pace, and near the camera it steps every frame.
TEST(NavAgent, AFarFigureStepsOnlyWhenItIsPosedAndKeepsItsPace) {
    harness::Harness h{harness::EngineOnly()};
    engine::Scene& scene = engine::World::Current().activeScene();
    engine::GameObject& eye = scene.CreateObject("Eye");
    eye.AddComponent<engine::Camera>();
    eye.transform().SetPosition({60, 0, 0});  // posed every kFarFrameStride-th frame
    engine::GameObject& walker = scene.CreateObject("Walker");
    engine::GameObject& figure = scene.CreateObject("Figure", &walker);
    auto& animator = figure.AddComponent<engine::Animator>();
    animator.AddClip({"stand", 1, {}});
    auto& agent = walker.AddComponent<navigation::NavAgent>();
    agent.patrol = {{0, 0, 0}, {0, 0, 10}};
    agent.speed = 1;
    h.Step();
    auto stepsIn = [&](int frames) {
        int steps = 0;
        for (int i = 0; i < frames; ++i) {
            const Vec3 before = walker.transform().position();
            h.Step();
            if (!(walker.transform().position() == before)) ++steps;
        }
        return steps;
    };
    const float start = walker.transform().position().z;
    // One step either way is allowed, because the 60 frames may begin anywhere within a stride.
    EXPECT_NEAR(stepsIn(60), 60 / engine::Animator::kFarFrameStride, 1);
    // The pace is 1 m/s, so 60 frames make 1 m; the slack is the distance covered in one stride,
    // as the last step may still be due.
    EXPECT_NEAR(walker.transform().position().z - start, 1, 1.0 / 60 * engine::Animator::kFarFrameStride + 1e-3);
    eye.transform().SetPosition({5, 0, 0});
    EXPECT_EQ(stepsIn(6), 6) << "near: every frame";
}

}  // namespace
