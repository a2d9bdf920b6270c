/*
 * Checks that physics queries agree with the scene: rays, sphere casts and overlaps, layer masks
 * and ignored layer pairs, static colliders that move, triangle meshes, the vehicle's wheel rays
 * and the substep callbacks. A typical test builds a few objects with the fixture's helpers, steps
 * the engine so that the physics world takes them in, then queries the world or reads a transform.
 * The parameterised tests keep their scene in the test body and their variations in a table of
 * named cases. Expected numbers follow from box faces and radii, so changing a size or position in
 * a scene means working the expectations out again.
 */
#include <gtest/gtest.h>

#include <optional>

#include "PhysicsFixture.h"
#include "engine/Log.h"
#include "engine/scene3d/MeshRenderer.h"
#include "physics/BulletAccess.h"
#include "physics/CapsuleCollider.h"
#include "physics/MeshCollider.h"

using engine::GameObject;
using engine::Vec3;
using physicstest::PhysicsFixture;

namespace {

// Along +x from the origin: a trigger at 2, a box on layer 8 at 4, a box on the ignore-raycast
// layer at 6, a box on layer 9 at 8.
struct RayCase {
    const char* name;
    float maxDistance;
    physics::LayerMask mask;
    physics::QueryTriggers triggers;
    const char* expected;  // nullptr: no hit
    // Found by gtest through argument lookup, so a failing case prints its name, not the raw bytes
    // of the struct.
    friend void PrintTo(const RayCase& c, std::ostream* out) { *out << c.name; }
};

// gtest builds a new fixture for each row, so every case starts with its own engine and empty
// scene.
class Raycasts : public PhysicsFixture, public ::testing::WithParamInterface<RayCase> {};

TEST_P(Raycasts, HitTheNearestColliderTheMaskAllows) {
    Box("Trigger", {2, 0, 0}, {1, 1, 1}, true);
    Box("Near", {4, 0, 0}, {1, 1, 1}).GetComponent<physics::BoxCollider>()->SetLayer(8);
    Box("Hidden", {6, 0, 0}, {1, 1, 1}).GetComponent<physics::BoxCollider>()->SetLayer(physics::kIgnoreRaycastLayer);
    Box("Far", {8, 0, 0}, {1, 1, 1}).GetComponent<physics::BoxCollider>()->SetLayer(9);
    // One frame has to be enough for queries to see the new colliders; Steps() would run two to be
    // sure of a physics step.
    Frames(1);
    const RayCase& c = GetParam();
    // The direction has length 2 on purpose: maxDistance and hit->distance must still be in
    // metres, not in multiples of the vector.
    const auto hit = world.Raycast({0, 0, 0}, {2, 0, 0}, c.maxDistance, c.mask, c.triggers);
    // Misses end here, because the checks below dereference the hit.
    if (!c.expected) {
        EXPECT_FALSE(hit);
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), c.expected);
    // The boxes are 1 m wide, so the near face lies half a metre before the centre: 3.5 for Near,
    // 7.5 for Far. The ray starts at x = 0, so distance and point.x must both equal it.
    const float face = hit->collider->transform().position().x - 0.5f;
    EXPECT_NEAR(hit->distance, face, 1e-3f);
    EXPECT_NEAR(hit->point.x, face, 1e-3f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);
}

constexpr physics::LayerMask kAll = physics::kAllLayers;
constexpr physics::LayerMask kDefault = physics::kDefaultRaycastLayers;

// Each mask removes what would otherwise be hit first. Taking bit 8 out of kDefault drops Near at
// 4, and Hidden at 6 is not in kDefault, so Far at 8 is left. With kAll the ignore-raycast layer
// counts and Hidden wins. TooShort ends at 3, before Near's face at 3.5, and passes the trigger's
// face at 1.5 without a hit. EndlessRay shows that an infinite length still gives a finite, exact
// hit.
INSTANTIATE_TEST_SUITE_P(
    Table, Raycasts,
    ::testing::Values(
        RayCase{"NearestSkippingTriggers", 100, kDefault, physics::QueryTriggers::Ignore, "Near"},
        RayCase{"TriggersWhenAsked", 100, kDefault, physics::QueryTriggers::Collide, "Trigger"},
        RayCase{"MaskLeavesOutTheNearest", 100, kDefault & ~physics::LayerBit(8), physics::QueryTriggers::Ignore, "Far"},
        RayCase{"AllLayersIncludeIgnoreRaycast", 100, kAll & ~physics::LayerBit(8), physics::QueryTriggers::Ignore, "Hidden"},
        RayCase{"OnlyOneLayer", 100, physics::LayerBit(9), physics::QueryTriggers::Ignore, "Far"},
        RayCase{"TooShort", 3, kDefault, physics::QueryTriggers::Ignore, nullptr},
        RayCase{"EndlessRay", std::numeric_limits<float>::infinity(), physics::LayerBit(9), physics::QueryTriggers::Ignore, "Far"}));

// A static box under a parent, changed in one way after a first step; a ray down the y axis
// then finds its top face.
struct MoveCase {
    const char* name;
    // Runs after the collider has already been stepped at its first pose, so the test covers
    // updating a static collider and not creating one.
    std::function<void(GameObject& parent, GameObject& box)> change;
    float top;  // nullopt-like: below -100 means the ray misses
    friend void PrintTo(const MoveCase& c, std::ostream* out) { *out << c.name; }
};

class StaticMoves : public PhysicsFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(StaticMoves, ColliderFollowsItsTransformAtTheNextStep) {
    auto& parent = Make("Parent", {0, 0, 0});
    auto& box = Box("Box", {0, 0, 0}, {1, 1, 1});
    box.transform().SetParent(&parent.transform());
    Steps();
    // Baseline: the top of the 1 m box at the origin is at 0.5. It proves the world holds the old
    // pose before the change.
    ASSERT_NEAR(world.Raycast({0, 10, 0}, {0, -1, 0})->point.y, 0.5f, 1e-3f);
    GetParam().change(parent, box);
    Steps();
    const auto hit = world.Raycast({0, 10, 0}, {0, -1, 0}, 20);
    // The table's -1000 marks a miss; real tops are far above -100.
    if (GetParam().top < -100) {
        EXPECT_FALSE(hit);
    } else {
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, GetParam().top, 1e-3f);
    }
}

// Each top is the box's new centre plus its half height. MoveTheBox gives 2 + 0.5 = 2.5, and
// ScaleTheParent stretches the half height to 4 * 0.5 = 2. MoveItAway puts the box at x 4.5 to
// 5.5, clear of the ray at x = 0.
INSTANTIATE_TEST_SUITE_P(
    Table, StaticMoves,
    ::testing::Values(
        MoveCase{"MoveTheBox", [](GameObject&, GameObject& b) { b.transform().SetLocalPosition({0, 2, 0}); }, 2.5f},
        MoveCase{"MoveTheParent", [](GameObject& p, GameObject&) { p.transform().SetPosition({0, -1, 0}); }, -0.5f},
        MoveCase{"MoveItAway", [](GameObject& p, GameObject&) { p.transform().SetPosition({5, 0, 0}); }, -1000},
        MoveCase{"ScaleTheParent", [](GameObject& p, GameObject&) { p.transform().SetLocalScale({1, 4, 1}); }, 2.0f},
        MoveCase{"TurnTheParent",
                 [](GameObject& p, GameObject& b) {
                     // The box goes 3 m along the parent's z, and the parent's -90 degree turn
                     // about x then swings it up to y = 3, so the top is at 3.5. This fails if the
                     // offset is not rotated with the parent.
                     b.transform().SetLocalPosition({0, 0, 3});
                     p.transform().SetEulerAngles({-90, 0, 0});
                 },
                 3.5f},
        MoveCase{"ReparentTheBox",
                 [](GameObject&, GameObject& b) {
                     // Passing false keeps the local position, so the box jumps up to its new
                     // parent at y = 5. Keeping the world pose would leave the top at 0.5.
                     auto& high = PhysicsFixture::Make("High", {0, 5, 0});
                     b.transform().SetParent(&high.transform(), false);
                 },
                 5.5f}));

// The bike has a body but no collider of its own. A hit must name the child that was struck, while
// rigidbody() leads to the body on the parent.
TEST_F(PhysicsFixture, RaycastHitsThePartOfABodyAndItsRigidbody) {
    auto& bike = Make("Bike", {0, 0, 0});
    auto& rb = bike.AddComponent<physics::Rigidbody>();
    rb.SetKinematic(true);
    auto& front = Make("Front", {0, 0, 2});
    front.transform().SetParent(&bike.transform());
    front.AddComponent<physics::SphereCollider>(0.5f);
    auto& back = Make("Back", {0, 0, -2});
    back.transform().SetParent(&bike.transform());
    // The length of 2 includes the round ends: the capsule spans x -1 to 1, which the sideways ray
    // below checks. Its top is one radius up, at 0.3.
    back.AddComponent<physics::CapsuleCollider>(0.3f, 2.0f, physics::CapsuleAxis::X);
    Frames(1);
    for (const auto& [z, name] : {std::pair{2.0f, "Front"}, std::pair{-2.0f, "Back"}}) {
        const auto hit = world.Raycast({0, 10, z}, {0, -1, 0});
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(hit->collider->gameObject().name(), name);
        EXPECT_EQ(hit->rigidbody(), &rb);
    }
    EXPECT_NEAR(world.Raycast({0, 10, -2}, {0, -1, 0})->point.y, 0.3f, 1e-3f);
    EXPECT_NEAR(world.Raycast({-5, 0, -2}, {1, 0, 0})->point.x, -1.0f, 1e-3f) << "the capsule lies along x";
}

// The post starts at z = 0.55, so a ray along z = 0 misses it while a sphere of radius 0.6 touches
// it. The sphere meets the edge at x = 2.75 when its centre is near 2.51, hence the bounds of 2
// and 3.
TEST_F(PhysicsFixture, SphereCastAndOverlapFindWhatARayWouldMiss) {
    Box("Post", {3, 0, 0.8f}, {0.5f, 4, 0.5f});
    Box("Zone", {-3, 0, 0}, {1, 1, 1}, true);
    Frames(1);
    EXPECT_FALSE(world.Raycast({0, 0, 0}, {1, 0, 0}, 10));
    const auto swept = world.SphereCast({0, 0, 0}, 0.6f, {1, 0, 0}, 10);
    ASSERT_TRUE(swept);
    EXPECT_EQ(swept->collider->gameObject().name(), "Post");
    EXPECT_GT(swept->distance, 2.0f);
    EXPECT_LT(swept->distance, 3.0f);
    const auto near = world.OverlapSphere({2.5f, 0, 0}, 1.0f);
    ASSERT_EQ(near.size(), 1u);
    EXPECT_EQ(near[0]->gameObject().name(), "Post");
    // Overlaps leave triggers out by default, even with the sphere at the zone's centre; Collide
    // brings the zone in.
    EXPECT_TRUE(world.OverlapSphere({-3, 0, 0}, 0.2f).empty());
    EXPECT_EQ(world.OverlapSphere({-3, 0, 0}, 0.2f, physics::kAllLayers, physics::QueryTriggers::Collide).size(), 1u);
}

// Two floors stand side by side, x -2 to 2 on layer 0 and x 3 to 7 on layer 9, each with a layer 8
// ball above. Just the 8 and 9 pair is ignored, so one ball rests and the other falls through.
TEST_F(PhysicsFixture, IgnoredLayerPairsPassThroughEachOther) {
    world.IgnoreLayerCollision(8, 9);
    for (int layer : {0, 9}) {
        auto& floor = Box(layer ? "GhostFloor" : "Floor", {layer ? 5.0f : 0.0f, -0.5f, 0}, {4, 1, 4});
        floor.GetComponent<physics::BoxCollider>()->SetLayer(layer);
        auto& ball = Make(layer ? "GhostBall" : "Ball", {layer ? 5.0f : 0.0f, 2, 0});
        ball.AddComponent<physics::SphereCollider>().SetLayer(8);
        ball.AddComponent<physics::Rigidbody>();
    }
    h.RunFor(1.5);
    EXPECT_NEAR(GameObject::Find("Ball")->transform().position().y, 0.5f, 0.05f);
    EXPECT_LT(GameObject::Find("GhostBall")->transform().position().y, -2.0f);
    // Asked in the opposite order to the one it was set in: the pair has no direction.
    EXPECT_TRUE(world.GetIgnoreLayerCollision(9, 8));
    // Changed while the ball rests, asleep by now: it drops through at once.
    h.RunFor(2.0);
    // Must hold for the next check to mean anything: the layer change has to wake a sleeping body,
    // which would otherwise stay hanging where it rested.
    ASSERT_TRUE(GameObject::Find("Ball")->GetComponent<physics::Rigidbody>()->IsSleeping());
    world.IgnoreLayerCollision(8, 0);
    h.RunFor(1.0);
    EXPECT_LT(GameObject::Find("Ball")->transform().position().y, -1.0f);
}

// Static triangle meshes: given as triangles, or taken from the object's primitive shapes.
struct MeshCase {
    const char* name;
    std::function<void(GameObject&)> build;
    float restingY;  // of a 0.5 m ball dropped at x = z = 0
    friend void PrintTo(const MeshCase& c, std::ostream* out) { *out << c.name; }
};

class MeshColliders : public PhysicsFixture, public ::testing::WithParamInterface<MeshCase> {};

// The resting height is the mesh surface plus the ball's 0.5 m radius.
TEST_P(MeshColliders, HoldADynamicBody) {
    auto& ground = Make("Ground", {0, 0, 0});
    GetParam().build(ground);
    auto& ball = Make("Ball", {0, 4, 0});
    ball.AddComponent<physics::SphereCollider>(0.5f);
    ball.AddComponent<physics::Rigidbody>();
    h.RunFor(2.0);
    EXPECT_NEAR(ball.transform().position().y, GetParam().restingY, 0.06f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, MeshColliders,
    ::testing::Values(
        MeshCase{"IndexedTriangles",
                 [](GameObject& go) {
                     // A square at y = 1 made of two triangles. Their shared edge, from vertex 0
                     // to vertex 2, runs right under the ball, so a gap along it would show.
                     go.AddComponent<physics::MeshCollider>().SetTriangles(
                         {{-5, 1, -5}, {-5, 1, 5}, {5, 1, 5}, {5, 1, -5}}, {0, 1, 2, 0, 2, 3});
                 },
                 1.5f},
        MeshCase{"ScaledBoxRenderer",
                 [](GameObject& go) {
                     // The scale must reach the triangles: a box 2 m high centred on the origin
                     // has its top at 1, so the ball rests at 1.5.
                     go.transform().SetLocalScale({10, 2, 10});
                     go.AddComponent<engine::MeshRenderer>().mesh = engine::PrimitiveMesh::Box;
                     go.AddComponent<physics::MeshCollider>();
                 },
                 1.5f},
        MeshCase{"ChildPlaneRenderers",
                 [](GameObject& go) {
                     // The ground has no renderer itself; the surface comes from the child at y =
                     // 0.25, which gives 0.25 + 0.5 = 0.75.
                     auto& tile = engine::World::Current().activeScene().CreateObject("Tile", &go);
                     tile.transform().SetLocalPosition({0, 0.25f, 0});
                     tile.transform().SetLocalScale({6, 1, 6});
                     tile.AddComponent<engine::MeshRenderer>().mesh = engine::PrimitiveMesh::Plane;
                     go.AddComponent<physics::MeshCollider>().BuildFromRenderers(true);
                 },
                 0.75f}));

// The first call uses index 2 with two vertices, the second has two indices, which make no whole
// triangle. Each logs one error and leaves the earlier triangle in place.
TEST_F(PhysicsFixture, MeshTrianglesPointingPastTheVerticesAreRefused) {
    auto& go = Make("Ground", {0, 0, 0});
    auto& mesh = go.AddComponent<physics::MeshCollider>(std::vector<physics::Triangle>{{{0, 0, 0}, {0, 0, 1}, {1, 0, 0}}});
    // Opened after the valid mesh is built, so the count covers the two refused calls alone.
    engine::LogCapture log;
    mesh.SetTriangles({{0, 0, 0}, {1, 0, 0}}, {0, 1, 2});
    mesh.SetTriangles({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}, {0, 1});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    EXPECT_EQ(mesh.triangles().size(), 1u);
}

TEST_F(PhysicsFixture, VehicleRaycasterSeesThroughTriggersAndItsOwnBody) {
    Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    Box("ZoomZone", {0, 1, 0}, {10, 2, 10}, true);
    auto& bike = Make("Bike", {0, 1, 0});
    bike.AddComponent<physics::BoxCollider>(Vec3{0.5f, 0.5f, 1.5f});
    auto& rb = bike.AddComponent<physics::Rigidbody>();
    Steps();
    physics::VehicleRaycaster wheelRays(world, rb);
    btVehicleRaycaster::btVehicleRaycasterResult result;
    // castRay takes two points, not a direction. The ray starts inside both the chassis and the
    // trigger, and from y = 1 to y = -1 it meets the ground at 0, halfway, hence the fraction 0.5.
    void* ground = wheelRays.castRay(btVector3(0, 1, 0), btVector3(0, -1, 0), result);
    ASSERT_NE(ground, nullptr);
    EXPECT_EQ(physics::ColliderOf(static_cast<const btCollisionObject*>(ground))->gameObject().name(), "Ground");
    EXPECT_NEAR(result.m_hitPointInWorld.y(), 0.0f, 1e-3f);
    EXPECT_NEAR(result.m_distFraction, 0.5f, 1e-3f);
    // The link between a Rigidbody and its Bullet body has to work both ways.
    EXPECT_EQ(physics::RigidbodyOf(physics::BulletBody(rb)), &rb);
}

TEST_F(PhysicsFixture, StepCallbacksRunBeforeEachInternalStep) {
    std::vector<float> steps;
    const auto id = world.AddStepCallback([&](float dt) { steps.push_back(dt); });
    world.SetSubsteps(4);
    Steps();
    ASSERT_FALSE(steps.empty());
    // A physics step runs all its substeps, so with four of them the number of calls is a multiple
    // of 4. Each gets 0.02 s / 4 = 0.005 s.
    EXPECT_EQ(steps.size() % 4, 0u);
    EXPECT_FLOAT_EQ(steps[0], 0.005f);
    world.RemoveStepCallback(id);
    const auto seen = steps.size();
    h.RunFor(0.1);
    EXPECT_EQ(steps.size(), seen);
}

}  // namespace
