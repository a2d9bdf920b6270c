/*
 * Drives two camera components and compares where they end up with positions worked out from their
 * speeds and limits. The framing table calls ApplyFraming directly on a camera that is never
 * stepped, so its flags and offset are the whole input. The fixture tests step real frames, where
 * target lookup, smoothing and pointer input take part too. They step once before changing the
 * follow camera, which comes out of that frame with its target found and a framing flag raised.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/World.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/CameraRotate.h"

namespace {

using engine::Vec3;
using game::CameraFollow;

// The orbit test works out its expected yaw with this step too, so it has to equal the harness's
// frame length.
constexpr float kDt = 1.0f / 60;

struct Framing {
    const char* name;
    Vec3 from;
    void (*set)(CameraFollow&);
    float seconds;
    Vec3 expected;
};

void ReadyToGo(CameraFollow& c) { c.changeOffsetToCameraReadyToGo = true; }
void Climbing(CameraFollow& c) { c.changeoffsetAtStartRampTrigger = true; }
void Leaving(CameraFollow& c) { c.changeoffsetAtEndOfRampTrigger = true; }
void BackToNormal(CameraFollow& c) { c.ChangeOffsetBackToNormal = true; }
// Raises two flags at once to show which wins. Climbing would lift y from 10 to 14.45 in a second,
// while the game start brings it to 3.5; z reaches -5.55 either way, so y alone tells the two
// apart.
void GameStartOverRamp(CameraFollow& c) {
    c.isGameStart = true;
    c.changeoffsetAtStartRampTrigger = true;
}

// Some moves glide and others snap. Back to normal shows both within one second: x glides from -6
// to -1.55 at 4.45 a second, while z covers the 5.8 units from -3 to -8.8, further than that speed
// allows.
TEST(CameraFollow, EachFramingGlidesItsAxesToTheirLimits) {
    const Framing framings[] = {
        {"above the limits drop at once", {0, 10, -3}, ReadyToGo, kDt, {0, 4.5f, -8.8f}},
        {"ready to go rises at 4.45/s", {0, 2, -12}, ReadyToGo, 0.5f, {0, 2 + 4.45f * 0.5f, -12 + 4.45f * 0.5f}},
        {"ready to go reached", {0, 2, -12}, ReadyToGo, 0.75f, {0, 4.5f, -8.8f}},
        {"climbing a ramp", {0, 3.5f, -8.8f}, Climbing, 1, {0, 3.5f + 4.45f, -4.35f}},
        {"climbing reaches -3 in about 1.3 s", {0, 3.5f, -8.8f}, Climbing, 1.35f, {0, 3.5f + 4.45f * 1.35f, -3}},
        {"leaving a ramp jumps x to -2 and drifts on", {0, 12, -3}, Leaving, 1, {-2 - 4.45f * (1 - kDt), 3, -3}},
        {"back to normal", {-6, 3, -3}, BackToNormal, 1, {-6 + 4.45f, 4.5f, -8.8f}},
        {"game start outranks the rest", {0, 10, -10}, GameStartOverRamp, 1, {0, 3.5f, -5.55f}},
    };
    for (const Framing& f : framings) {
        SCOPED_TRACE(f.name);
        harness::Harness h(harness::EngineOnly());
        auto& camera = engine::World::Current().activeScene().CreateObject("Camera").AddComponent<CameraFollow>();
        camera.offset = f.from;
        f.set(camera);
        // Rounded, not truncated: 1.35 s is 81 frames, and a quotient a hair under 81 would
        // otherwise lose one, worth 0.074 units against a tolerance of 0.001.
        const int frames = static_cast<int>(std::lround(f.seconds / kDt));
        for (int i = 0; i < frames; ++i) camera.ApplyFraming(kDt);
        EXPECT_NEAR(camera.offset.x, f.expected.x, 1e-3);
        EXPECT_NEAR(camera.offset.y, f.expected.y, 1e-3);
        EXPECT_NEAR(camera.offset.z, f.expected.z, 1e-3);
    }
}

// `h` has to stay the first member: the objects below are created in the world it sets up, in
// declaration order.
struct FollowFixture : ::testing::Test {
    harness::Harness h{harness::EngineOnly()};
    engine::GameObject& bike = Make("Bike");
    engine::GameObject& cameraObject = Make("Camera");
    CameraFollow& camera = cameraObject.AddComponent<CameraFollow>();

    static engine::GameObject& Make(const char* name) {
        return engine::World::Current().activeScene().CreateObject(name);
    }
    FollowFixture() { bike.SetTag("Player"); }
};

TEST_F(FollowFixture, ARampExitGoesBackToNormalThreeSecondsLater) {
    h.Step();
    camera.offset = {0, 12, -3};
    camera.changeoffsetAtEndOfRampTrigger = true;
    // By now x is about -14.8, and the bound of -14.46 leaves some slack. The 0.2 s that follow
    // cross the three-second mark.
    h.RunFor(2.9);
    EXPECT_LT(camera.offset.x, -2 - 4.45f * 2.8f);
    EXPECT_FALSE(camera.ChangeOffsetBackToNormal);
    h.RunFor(0.2);
    EXPECT_FALSE(camera.changeoffsetAtEndOfRampTrigger);
    EXPECT_TRUE(camera.ChangeOffsetBackToNormal);
    const float x = camera.offset.x;
    h.RunFor(1);
    EXPECT_NEAR(camera.offset.x, x + 4.45f, 0.1f) << "x comes back toward 0";
}

TEST_F(FollowFixture, TrailsTheRiderAnEighthOfTheWayEachFrameAndLooksAtIt) {
    h.Step();
    EXPECT_EQ(camera.target.get(), &bike);
    EXPECT_TRUE(camera.changeOffsetToCameraReadyToGo);
    camera.changeOffsetToCameraReadyToGo = false;  // hold the offset still
    camera.offset = {0, 4, -8};
    cameraObject.transform().SetPosition({0, 4, -40});
    h.Step();
    // The camera heads for z = -8, so the gap from -40 is 32 and this frame closes 4 of it. The
    // next works from the 28 left and closes 3.5.
    EXPECT_NEAR(cameraObject.transform().position().z, -40 + (32.0f / 8), 1e-3);
    h.Step();
    EXPECT_NEAR(cameraObject.transform().position().z, -36 + (28.0f / 8), 1e-3);
    const Vec3 toBike = (bike.transform().position() - cameraObject.transform().position()).Normalized();
    EXPECT_GT(Vec3::Dot(cameraObject.transform().forward(), toBike), 0.9999f);
}

TEST_F(FollowFixture, StaysBehindTheRiderAfterATurn) {
    h.Step();
    bike.transform().SetEulerAngles({0, 90, 0});  // riding along +x
    // The offset turns with the bike, so 8.8 behind becomes -8.8 on x. Each frame leaves seven
    // eighths of the gap, and 120 of them shrink it to about a ten-millionth.
    h.RunFor(2);
    const Vec3 from = cameraObject.transform().position() - bike.transform().position();
    EXPECT_NEAR(from.x, -8.8f, 0.05f);
    EXPECT_NEAR(from.z, 0, 0.05f);
    EXPECT_NEAR(from.y, 4.5f, 0.05f);
}

struct RotateFixture : ::testing::Test {
    harness::Harness h{harness::EngineOnly()};
    engine::Scene& scene = engine::World::Current().activeScene();
    engine::GameObject& target = scene.CreateObject("Target");
    engine::GameObject& pivot = scene.CreateObject("Pivot");
    engine::GameObject& cameraObject = scene.CreateObject("Camera", &pivot);
    game::CameraRotate& camera = cameraObject.AddComponent<game::CameraRotate>();

    RotateFixture() {
        cameraObject.transform().SetPosition({0, 5, -10});
        camera.target = &target;
        camera._tempTransform = &pivot;
    }
    void Pointer(float x, float y, bool held) {
        h.engine().input().pointerPosition = {x, y};
        h.engine().input().SetPointerButton(0, held);
    }
    float Yaw() const { return pivot.transform().eulerAngles().y; }
};

TEST_F(RotateFixture, ADragSwingsTheOrbitWhichCoastsToAStop) {
    h.Step();
    camera._rotateAround = true;
    Pointer(400, 300, true);
    h.Step();
    Pointer(430, 300, true);
    h.Step();
    EXPECT_FLOAT_EQ(camera.xOffset, 30) << "60 from the 30 px, halved at the end of the frame";
    const float before = Yaw();
    // The pointer rests, but the 30 left over still turns the pivot by 30 * 20 / 60 = 10 degrees
    // before it is halved again.
    h.Step();
    EXPECT_NEAR(Yaw() - before, 30 * 20 * kDt, 1e-3);
    EXPECT_FLOAT_EQ(camera.xOffset, 15);
    Pointer(430, 300, false);
    h.Step(20);
    EXPECT_LT(std::abs(camera.xOffset), 1e-3);
    EXPECT_FALSE(camera.isSingleTouchEnabled);
}

TEST_F(RotateFixture, TiltStopsAtItsLimits) {
    struct Case {
        float pitch;
        float yOffset;
        bool tilts;
    };
    // The sign of the offset picks the limit: a negative one no longer tilts at 25.2 and above, a
    // positive one at 14.8 and below, and at 20 both still do.
    const Case cases[] = {{20, -5, true}, {25.2f, -5, false}, {30, -5, false}, {20, 5, true}, {14.8f, 5, false}, {10, 5, false}};
    h.Step();
    camera._rotateAround = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        cameraObject.transform().SetPosition(target.transform().position() + Vec3{0, 0, -10});
        cameraObject.transform().SetEulerAngles({c.pitch, 0, 0});
        // The rotation is set first because this position is read from the new forward: ten units
        // back along it keeps the target straight ahead at each pitch.
        cameraObject.transform().SetPosition(target.transform().position() - cameraObject.transform().forward() * 10);
        camera.yOffset1 = c.yOffset;
        const Vec3 before = cameraObject.transform().position();
        h.Step();
        EXPECT_EQ(Vec3::Distance(before, cameraObject.transform().position()) > 1e-4f, c.tilts);
    }
}

}  // namespace
