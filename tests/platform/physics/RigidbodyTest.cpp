/*
 * Checks how rigidbodies move and how they share a pose with their transforms: falling and
 * landing, compound bodies, constraints, kinematic switches, interpolation, the kill height,
 * values that are not finite, repeatability and scene loads. The physics step writes a dynamic
 * body's pose to its transform, while a test that sets the transform expects the body to follow.
 * Most tests use the fixture and run simulated time in two or more stretches, comparing the state
 * between them. The determinism and scene tests create their own Harness instead, since they need
 * control over when an engine starts or which scene it loads.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <limits>

#include "PhysicsFixture.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "physics/BulletAccess.h"

using engine::GameObject;
using engine::Vec3;
using physicstest::PhysicsFixture;
using physicstest::Probe;

namespace {

// Also serves as "no value yet" in the interpolation test, because NaN compares unequal to
// everything.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The crate falls 4.5 m and rests with its centre half a metre above the ground. Both sides must
// hear of the landing exactly once: resting contact afterwards adds no events.
TEST_F(PhysicsFixture, DynamicBodyFallsOntoTheGroundAndWritesItsTransform) {
    auto& ground = Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& groundProbe = ground.AddComponent<Probe>();
    auto& crate = Make("Crate", {0, 5, 0});
    crate.AddComponent<physics::BoxCollider>();
    auto& body = crate.AddComponent<physics::Rigidbody>(2.0f);
    auto& probe = crate.AddComponent<Probe>();
    h.RunFor(0.5);
    EXPECT_LT(crate.transform().position().y, 4.0f);
    EXPECT_LT(body.velocity().y, -1.0f);
    h.RunFor(3.0);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.05f);
    // Asserted, not just expected, because collisions[0] is read below on both probes.
    ASSERT_EQ(probe.events, std::vector<std::string>{"collide Ground"});
    ASSERT_EQ(groundProbe.events, std::vector<std::string>{"collide Crate"});
    // Each side is told what pushed it, and the ground the crate's rigidbody.
    const physics::Collision& onCrate = probe.collisions[0];
    // All vectors are seen from the receiver: the crate is pushed up, so its impulse and contact
    // normal point to +y.
    EXPECT_GT(onCrate.impulse.y, 0.0f);
    EXPECT_GT(onCrate.relativeVelocity.y, 5.0f) << "the ground comes up at the falling crate";
    ASSERT_FALSE(onCrate.contacts.empty());
    EXPECT_NEAR(onCrate.contacts[0].point.y, 0.0f, 0.05f);
    EXPECT_GT(onCrate.contacts[0].normal.y, 0.9f);
    // The ground is a collider without a body, so the crate is given no rigidbody.
    EXPECT_EQ(onCrate.rigidbody, nullptr);
    // The same contact from the other side: impulse and normal have the opposite sign.
    const physics::Collision& onGround = groundProbe.collisions[0];
    EXPECT_LT(onGround.impulse.y, 0.0f);
    EXPECT_LT(onGround.contacts[0].normal.y, -0.9f);
    EXPECT_EQ(onGround.rigidbody, &body);
}

// At 1.5 m per internal step the pebble would go from 5 to 3.5, 2, 0.5 and then -1, never
// overlapping the 5 cm deck at the end of a step. Only a test along the path of motion finds the
// hit.
TEST_F(PhysicsFixture, AFastSmallBodyLandsOnAThinDeckInsteadOfPassingThrough) {
    Box("Deck", {0, 0, 0}, {10, 0.05f, 10});
    auto& pebble = Make("Pebble", {0, 5, 0});
    pebble.AddComponent<physics::SphereCollider>(0.1f);
    pebble.AddComponent<physics::Rigidbody>().SetVelocity({0, -150, 0});  // 1.5 m per internal step
    h.RunFor(1.0);
    EXPECT_GT(pebble.transform().position().y, 0.0f);
}

// The body's object has no collider; its shape is the wheel's box, attached one metre lower. The
// wheel rests at 0.5, so the bike must stop at 1.5.
TEST_F(PhysicsFixture, CollidersOnChildrenArePartsOfTheBody) {
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20});
    auto& bike = Make("Bike", {0, 3, 0});
    auto& rb = bike.AddComponent<physics::Rigidbody>();
    auto& wheel = Make("Wheel", {0, 2, 0});
    wheel.transform().SetParent(&bike.transform());
    auto& collider = wheel.AddComponent<physics::BoxCollider>(Vec3{2, 1, 2});
    // Without rotation the wheel stays straight below, so the one metre offset stays vertical.
    rb.SetConstraints(physics::kFreezeRotation);
    h.RunFor(3.0);
    EXPECT_EQ(collider.attachedRigidbody(), &rb);
    EXPECT_NEAR(bike.transform().position().y, 1.5f, 0.05f) << "resting on the part one metre below";
    EXPECT_NEAR(wheel.transform().position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsFixture, ConstraintsFreezeTheAxesTheyName) {
    auto& go = Make("Block", {0, 0, 0});
    go.AddComponent<physics::BoxCollider>();
    auto& rb = go.AddComponent<physics::Rigidbody>();
    // With gravity off, the height reached comes from the velocity set below alone.
    rb.SetUseGravity(false);
    rb.SetConstraints(physics::kFreezePositionX | physics::kFreezeRotation);
    Steps();
    rb.SetVelocity({3, 2, 0});
    rb.SetAngularVelocity({1, 1, 1});
    h.RunFor(1.0);
    // The velocity asks for 3 m/s along x and a spin about all three axes; the frozen ones must
    // not drift at all, while the free y axis still moves.
    EXPECT_FLOAT_EQ(go.transform().position().x, 0.0f);
    EXPECT_GT(go.transform().position().y, 1.5f);
    EXPECT_EQ(go.transform().rotation(), engine::Quat());
}

// Switching kinematic either way in mid-flight and inside a trigger.
class KinematicSwitch : public PhysicsFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(KinematicSwitch, KeepsThePoseAndCausesNoTriggerEvents) {
    const bool startKinematic = GetParam();
    // The zone reaches 10 m each way and the ball falls little more than a metre, so it is inside
    // all the time. Any exit or second enter would come from the switching itself.
    auto& zone = Box("Zone", {0, 0, 0}, {20, 20, 20}, true);
    auto& probe = zone.AddComponent<Probe>();
    auto& ball = Make("Ball", {0, 5, 0});
    ball.AddComponent<physics::SphereCollider>();
    auto& rb = ball.AddComponent<physics::Rigidbody>();
    rb.SetKinematic(startKinematic);
    h.RunFor(0.3);
    const Vec3 before = ball.transform().position();
    rb.SetKinematic(!startKinematic);
    // Body and transform must agree straight after the switch, before any frame has run.
    EXPECT_EQ(rb.position(), ball.transform().position());
    // Only a body that was kinematic must keep its transform exactly; for a dynamic one the switch
    // may adjust it, which is why the pose is read again below.
    if (startKinematic) {
        EXPECT_EQ(ball.transform().position(), before);
    }
    const Vec3 switched = ball.transform().position();
    Frames(1);
    if (!startKinematic) {
        EXPECT_EQ(ball.transform().position(), switched) << "kinematic now: it stays";
    }
    rb.SetKinematic(startKinematic);
    Frames(1);
    // Switching back must not jump to an older pose; one frame of falling fits within the
    // tolerance.
    EXPECT_NEAR(ball.transform().position().y, switched.y, 0.05f);
    h.RunFor(0.2);
    EXPECT_EQ(probe.events, std::vector<std::string>{"enter Ball"});
}

INSTANTIATE_TEST_SUITE_P(Table, KinematicSwitch, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "FromKinematic" : "FromDynamic"; });

TEST_F(PhysicsFixture, InterpolationMovesWhatIsDrawnEveryFrameBetweenSteps) {
    // 60 frames a second against 50 steps: without interpolation some frames repeat a pose.
    for (bool interpolate : {true, false}) {
        // The balls are 5 m apart, so they fall without touching, and they differ in the
        // interpolation flag alone.
        auto& ball = Make(interpolate ? "Smooth" : "Stepped", {interpolate ? 0.0f : 5.0f, 50, 0});
        ball.AddComponent<physics::SphereCollider>();
        ball.AddComponent<physics::Rigidbody>().SetInterpolate(interpolate);
    }
    Frames(2);
    int repeats[2] = {0, 0};
    // NaN keeps the first frame from counting as a repeat, and makes the bound below fall back to
    // the starting height of 50.
    float last[2] = {kNaN, kNaN};
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        for (int i = 0; i < 2; ++i) {
            const float y = GameObject::Find(i == 0 ? "Smooth" : "Stepped")->transform().position().y;
            if (y == last[i]) ++repeats[i];
            // Neither ball may move up, so interpolation that steps back between two poses fails
            // here.
            EXPECT_LE(y, std::isnan(last[i]) ? 50 : last[i]);
            last[i] = y;
        }
    }
    // At 50 steps for 60 frames about one frame in six has no step, roughly 5 of these 30. The
    // stepped ball stands still in those, the smooth one must not.
    EXPECT_EQ(repeats[0], 0);
    EXPECT_GT(repeats[1], 0);
}

TEST_F(PhysicsFixture, BodyBelowTheKillHeightIsStoppedAndReportedOnce) {
    world.SetKillHeight(-10);
    std::vector<std::string> fell;
    world.SubscribeFellOutOfWorld([&](physics::Rigidbody& rb) { fell.push_back(rb.gameObject().name()); });
    auto& ball = Make("Ball", {0, 0, 0});
    ball.AddComponent<physics::SphereCollider>();
    auto& rb = ball.AddComponent<physics::Rigidbody>();
    Steps();
    // As the vehicle keeps its chassis awake: that survives the stop and the respawn.
    physics::BulletBody(rb)->setActivationState(DISABLE_DEACTIVATION);
    h.RunFor(3.0);
    // The ball stays below the limit for the rest of the three seconds, yet only the crossing is
    // reported.
    EXPECT_EQ(fell, std::vector<std::string>{"Ball"});
    EXPECT_TRUE(rb.fellOutOfWorld());
    const float stoppedAt = ball.transform().position().y;
    // Unstopped it would be more than 40 m down by now. The 2 m of slack allow for the distance
    // covered before the check catches it.
    EXPECT_LT(stoppedAt, -10.0f);
    EXPECT_GT(stoppedAt, -12.0f);
    h.RunFor(1.0);
    // Exact equality: the body is held still even though its activation state forbids it to sleep.
    EXPECT_EQ(ball.transform().position().y, stoppedAt);
    // Placed again (a respawn), it falls again and is reported again.
    ball.transform().SetPosition({0, 0, 0});
    h.RunFor(0.5);
    EXPECT_FALSE(rb.fellOutOfWorld());
    EXPECT_LT(ball.transform().position().y, -0.5f);
    h.RunFor(3.0);
    EXPECT_EQ(fell.size(), 2u);
    // Placed, then switched kinematic and back before the next step: the placing holds.
    ball.transform().SetPosition({0, 0, 0});
    // The body still has its old pose below -10 at this point. Writing that back to the transform
    // during either switch would lose the respawn.
    rb.SetKinematic(true);
    rb.SetKinematic(false);
    Steps();
    EXPECT_GT(ball.transform().position().y, -0.1f);
    // The switches must also restore the activation state set above, or the body could fall
    // asleep.
    EXPECT_EQ(physics::BulletBody(rb)->getActivationState(), DISABLE_DEACTIVATION);
}

// Values that are not numbers, written into a dynamic body in flight.
struct BadWrite {
    const char* name;
    // Makes one bad write through one public route, on a ball already falling.
    std::function<void(GameObject&, physics::Rigidbody&)> write;
    friend void PrintTo(const BadWrite& c, std::ostream* out) { *out << c.name; }
};

class NonFinite : public PhysicsFixture, public ::testing::WithParamInterface<BadWrite> {};

TEST_P(NonFinite, IsIgnoredWithOneErrorLine) {
    auto& ball = Make("Ball", {0, 10, 0});
    ball.AddComponent<physics::SphereCollider>();
    auto& rb = ball.AddComponent<physics::Rigidbody>();
    h.RunFor(0.2);
    engine::LogCapture log;
    GetParam().write(ball, rb);
    // The count is taken after half a second of stepping, so a bad value that stayed and was
    // reported again at each step would fail.
    h.RunFor(0.5);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    const Vec3 p = ball.transform().position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
    // The ball has dropped only about 0.2 m when the write happens, so a body frozen by it would
    // still be near 9.8.
    EXPECT_LT(p.y, 9.0f) << "still falling";
    EXPECT_TRUE(std::isfinite(rb.velocity().y));
}

// Covers the setters of the body, a force and the transform. One bad component is enough to have
// the write ignored.
INSTANTIATE_TEST_SUITE_P(
    Table, NonFinite,
    ::testing::Values(
        BadWrite{"Velocity", [](GameObject&, physics::Rigidbody& rb) { rb.SetVelocity({kNaN, 0, 0}); }},
        BadWrite{"AngularVelocity", [](GameObject&, physics::Rigidbody& rb) { rb.SetAngularVelocity({0, kInf, 0}); }},
        BadWrite{"Force", [](GameObject&, physics::Rigidbody& rb) { rb.AddForce({0, kNaN, 0}, physics::ForceMode::Impulse); }},
        BadWrite{"Position", [](GameObject&, physics::Rigidbody& rb) { rb.SetPosition({kInf, 0, 0}); }},
        BadWrite{"TransformPosition", [](GameObject& go, physics::Rigidbody&) { go.transform().SetPosition({0, kNaN, 0}); }}));

// A small pile of boxes and a ball thrown into it, stepped for three seconds.
std::vector<float> RunPile() {
    // Owns its engine, which ends on return, so nothing carries over from one run to the next. The
    // poses are copied out before that because the objects go with it.
    harness::Harness h(harness::EngineOnly());
    auto& scene = engine::World::Current().activeScene();
    std::vector<GameObject*> bodies;
    scene.CreateObject("Ground").AddComponent<physics::BoxCollider>(Vec3{30, 1, 30}).SetCenter({0, -0.5f, 0});
    for (int i = 0; i < 6; ++i) {
        GameObject& box = scene.CreateObject("Box");
        // Two columns and three rows by integer division: box 5 stands at x = 1.05, y = 0.5 + 2 *
        // 1.01 = 2.52, turned by 35 degrees. The turns make the contacts uneven, which gives small
        // differences a chance to grow.
        box.transform().SetPosition({(i % 2) * 1.05f, 0.5f + (i / 2) * 1.01f, 0});
        box.transform().SetEulerAngles({0, 7.0f * i, 0});
        box.AddComponent<physics::BoxCollider>();
        box.AddComponent<physics::Rigidbody>();
        bodies.push_back(&box);
    }
    GameObject& ball = scene.CreateObject("Ball");
    ball.transform().SetPosition({-6, 1.5f, 0.2f});
    ball.AddComponent<physics::SphereCollider>(0.4f);
    ball.AddComponent<physics::Rigidbody>(3.0f).SetVelocity({12, 1, 0});
    bodies.push_back(&ball);
    h.RunFor(3.0);
    std::vector<float> poses;
    for (GameObject* go : bodies) {
        const Vec3 p = go->transform().position();
        const engine::Quat q = go->transform().rotation();
        // Seven floats per body in creation order, so the two runs line up: 7 bodies give 49
        // values.
        poses.insert(poses.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
    }
    return poses;
}

TEST(PhysicsDeterminism, TheSameSceneSteppedTwiceFromFreshEnginesGivesIdenticalPoses) {
    const std::vector<float> first = RunPile();
    const std::vector<float> second = RunPile();
    ASSERT_EQ(first.size(), second.size());
    // Compares bits, not values within a tolerance: even 0.0 against -0.0 would fail.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // Box 0 starts at x = 0, so a changed x shows that the ball reached the pile and the runs
    // compared real motion.
    EXPECT_NE(first[0], 0.0f) << "the pile was hit";
}

TEST(PhysicsScenes, ALoadTakesTheScenesBodiesAndKeepsTheOnesThatSurvive) {
    harness::Harness h(harness::EngineOnly());
    engine::SceneTable::Register("Next", [](engine::SceneBuild& b) {
        b.AddStep([](engine::Scene& s) { s.CreateObject("Ground").AddComponent<physics::BoxCollider>(Vec3{10, 1, 10}); });
    });
    auto& scene = engine::World::Current().activeScene();
    // Its centre is raised by 5, so its top at 5.5 hides the next scene's ground, with its top at
    // 0.5. A collider left over from the old scene would therefore be hit first.
    scene.CreateObject("OldGround").AddComponent<physics::BoxCollider>(Vec3{10, 1, 10}).SetCenter({0, 5, 0});
    GameObject& keeper = scene.CreateObject("Keeper");
    keeper.transform().SetPosition({3, 20, 0});
    keeper.AddComponent<physics::SphereCollider>();
    // Without gravity the keeper stays at y = 20, where the last ray looks for it.
    keeper.AddComponent<physics::Rigidbody>().SetUseGravity(false);
    GameObject::DontDestroyOnLoad(&keeper);
    h.Step();
    auto& world = physics::PhysicsWorld::Get();
    ASSERT_TRUE(world.Raycast({0, 10, 0}, {0, -1, 0}));
    EXPECT_EQ(world.Raycast({0, 10, 0}, {0, -1, 0})->collider->gameObject().name(), "OldGround");
    h.LoadScene("Next");
    h.Step();
    const auto down = world.Raycast({0, 10, 0}, {0, -1, 0});
    ASSERT_TRUE(down);
    EXPECT_EQ(down->collider->gameObject().name(), "Ground");
    // The keeper must still be in the physics world, not just alive as an object.
    const auto keeperHit = world.Raycast({3, 30, 0}, {0, -1, 0});
    ASSERT_TRUE(keeperHit);
    EXPECT_EQ(keeperHit->collider->gameObject().name(), "Keeper");
}

}  // namespace
