// The builder's objects, on small layouts: what the gameplay code gets back, in driving order,
// and colliders that hold a body up and triggers that notice one falling into a gap.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "Harness.h"
#include "engine/World.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ParticleSystem.h"
#include "layout/DecorModels.h"
#include "layout/GroundCut.h"
#include "layout/GroundSwap.h"
#include "layout/HolePieces.h"
#include "layout/LayoutBuilder.h"
#include "layout/LayoutLoader.h"
#include "physics/BoxCollider.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "physics/SphereCollider.h"

namespace game::layout {
namespace {

using engine::GameObject;

// The tests below count on this track: three checkpoints before the finish, one ramp with one gap,
// and two props worth 20 points each on the first road.
const char* const kLevel = R"(<level time="60">
  <track width="10" speed="15">
    <start/>
    <road length="30" props="2" points="20"/>
    <checkpoint/>
    <road length="30"/>
    <ramp length="10" angle="15"/>
    <gap length="8" floor="water"/>
    <landing length="15"/>
    <checkpoint/>
    <road length="40"/>
    <checkpoint/>
    <road length="20"/>
    <finish/>
  </track>
</level>)";

// A theme has spawn points, an entry and a city in place of a track. The character is given no
// points here, so the value checked below is the one the reader fills in.
const char* const kTheme = R"(<theme theme="Snow" size="200 200">
  <ground size="200 200" tile="50"/>
  <entry at="0 0 -80"/>
  <spawn at="-30 0 -60"/><spawn at="-10 0 -60"/><spawn at="10 0 -60"/><spawn at="30 0 -60"/>
  <checkpoint at="0 0 0"/>
  <checkpoint at="0 0 40" yaw="90"/>
  <city>
    <building at="60 0 60" size="20 30 20"/>
    <trigger at="40 0 40"/>
  </city>
  <character at="10 0 10" path="14 10; 14 14; 10 14"/>
  <prop at="5 0 5" points="30" shape="crate"/>
  <decor at="20 0 -20" shape="car" yaw="90" color="#2e6fb0"/>
</theme>)";

// Keeps the name of each object that enters the trigger, in order and with repeats, so a test can
// tell who came in and how often.
class Probe : public engine::Component {
public:
    std::vector<std::string> entered;
    void OnTriggerEnter(physics::Collider& other) override { entered.push_back(other.gameObject().name()); }
};

// The harness is a member, so each test starts with a fresh one, and it is made before Build asks
// for the current world's active scene.
struct LayoutBuilderTest : ::testing::Test {
    harness::Harness h{harness::EngineOnly()};

    // Reads the text and builds it into the active scene. The parsed layout stays in the fixture,
    // so a test can compare the objects with the data they came from or place bodies by it.
    BuiltLayout Build(const char* text) {
        LoadResult loaded = ParseLayout(text, "fixture.xml", "fixture");
        EXPECT_TRUE(loaded.layout.has_value()) << loaded.error;
        layout = *loaded.layout;
        return LayoutBuilder::Build(layout, engine::World::Current().activeScene());
    }
    // False for an object with no box collider as well as for one whose box is solid.
    static bool IsTrigger(const GameObject* object) {
        auto* box = object->GetComponent<physics::BoxCollider>();
        return box && box->isTrigger();
    }

    Layout layout;
};

TEST_F(LayoutBuilderTest, ALevelComesBackInDrivingOrderUnderAnInactiveRoot) {
    BuiltLayout built = Build(kLevel);
    ASSERT_NE(built.root, nullptr);
    EXPECT_EQ(built.root->name(), "fixture");
    EXPECT_FALSE(built.root->activeSelf());
    EXPECT_FLOAT_EQ(built.levelTime, 60);

    ASSERT_NE(built.start, nullptr);
    EXPECT_EQ(built.start->name(), "Start");
    EXPECT_TRUE(IsTrigger(built.start));
    EXPECT_NE(built.startingCamera, nullptr);

    ASSERT_EQ(built.checkpoints.size(), 3u);
    // Moves forward with the loop: the first gate must lie beyond the start, each later gate
    // beyond the one before, and the finish beyond the last. The track runs along z, so z alone
    // gives the order.
    float along = built.start->transform().position().z;
    for (std::size_t i = 0; i < built.checkpoints.size(); ++i) {
        GameObject* gate = built.checkpoints[i];
        EXPECT_EQ(gate->name(), "Checkpoint" + std::to_string(i + 1));
        EXPECT_FALSE(gate->activeSelf());
        EXPECT_TRUE(IsTrigger(gate));
        // The light is looked up by name under the gate, so renaming that child in the builder
        // breaks this.
        engine::Transform* light = gate->transform().Find("Light");
        ASSERT_NE(light, nullptr);
        EXPECT_NE(light->gameObject().GetComponent<engine::MeshRenderer>(), nullptr);
        EXPECT_GT(gate->transform().position().z, along) << "checkpoints in driving order";
        along = gate->transform().position().z;
    }
    ASSERT_NE(built.finish, nullptr);
    EXPECT_TRUE(IsTrigger(built.finish));
    EXPECT_GT(built.finish->transform().position().z, along);
    ASSERT_FALSE(built.confetti.empty());
    for (GameObject* burst : built.confetti) {
        EXPECT_FALSE(burst->activeSelf());
        EXPECT_NE(burst->GetComponent<engine::ParticleSystem>(), nullptr);
    }

    ASSERT_EQ(built.failZones.size(), 1u);
    EXPECT_TRUE(IsTrigger(built.failZones[0]));
    EXPECT_EQ(built.rampEntries.size(), 1u);
    EXPECT_EQ(built.rampExits.size(), 1u);
    ASSERT_EQ(built.props.size(), 2u);
    EXPECT_EQ(built.props[0].points, 20);
    // The driving line is handed on with as many points as the layout has.
    EXPECT_EQ(built.drivingLine.points.size(), layout.drivingLine.points.size());
    // What belongs to a theme stays empty or null for a level.
    EXPECT_TRUE(built.spawnPoints.empty());
    EXPECT_EQ(built.city, nullptr);
}

TEST_F(LayoutBuilderTest, TheRoadHoldsABodyUpAndTheGapsFailZoneNoticesOneFalling) {
    BuiltLayout built = Build(kLevel);
    // Added while the root is still inactive, so the probe is in place before the first physics
    // step that could report an entry.
    auto& probe = built.failZones[0]->AddComponent<Probe>();
    // The builder hands the root back inactive; until it is shown, its colliders would neither
    // hold a body up nor notice one.
    built.root->SetActive(true);

    auto drop = [](const char* name, engine::Vec3 at) -> GameObject& {
        GameObject& ball = engine::World::Current().activeScene().CreateObject(name);
        ball.SetTag("Player");
        ball.transform().SetPosition(at);
        ball.AddComponent<physics::SphereCollider>(0.5f);
        ball.AddComponent<physics::Rigidbody>(1.0f);
        return ball;
    };
    GameObject& onRoad = drop("OnRoad", {0, 3, 15});
    const Jump& jump = layout.jumps.at(0);
    // One unit above the lip and halfway across the gap, so the ball falls clear of both the ramp
    // and the landing.
    drop("IntoGap", jump.lip + engine::Vec3{0, 1, jump.gap / 2});
    h.RunFor(2.0);

    // The road's top is at 0.2 and the ball's radius is 0.5, so its centre settles at 0.7.
    EXPECT_NEAR(onRoad.transform().position().y, 0.2f + 0.5f, 0.1f) << "rests on the road's surface";
    // Comparing the whole list also shows that the ball on the road did not enter and that the
    // other entered just once.
    EXPECT_EQ(probe.entered, std::vector<std::string>{"IntoGap"});
}

// On ground cut round the gap, a body that misses the landing really falls in, down to the
// water's bed below the ground, while one dropped beside the hole stays on the grass. The
// shared tiles the level cut are hidden while it is shown, and back once it is hidden.
TEST_F(LayoutBuilderTest, ABodyFallsIntoTheHoleUnderAGapAndRestsOnTheGroundBesideIt) {
    LoadResult base = ParseLayout(R"(<base size="300 300"><ground size="300 300" tile="60"/></base>)", "base.xml", "base");
    ASSERT_TRUE(base.layout.has_value()) << base.error;
    LoadResult level = ParseLayout(kLevel, "fixture.xml", "fixture");
    ASSERT_TRUE(level.layout.has_value()) << level.error;
    // Has to run before the level is built: it adds the remaining parts of the cut tiles to the
    // level's own pieces, and the builder makes objects only of what the layout holds by then.
    const std::vector<std::size_t> tiles = CutGroundFor(*base.layout, *level.layout);
    ASSERT_FALSE(tiles.empty());
    engine::Scene& scene = engine::World::Current().activeScene();
    BuiltLayout ground = LayoutBuilder::Build(*base.layout, scene);
    BuiltLayout built = LayoutBuilder::Build(*level.layout, scene);
    // Joined while both roots are inactive, so that showing the level afterwards hides the shared
    // tiles. Otherwise the whole tiles would still cover the hole and stop the ball at ground
    // level.
    GroundSwap::Attach(built, ground, tiles);
    built.root->SetActive(true);
    ground.root->SetActive(true);
    // The indices came from the layout's pieces but are used on the built ones, so the builder
    // must keep both lists in the same order.
    for (std::size_t i : tiles) EXPECT_FALSE(ground.pieces[i]->activeSelf());

    auto drop = [&](engine::Vec3 at) -> GameObject& {
        GameObject& ball = scene.CreateObject("Ball");
        ball.transform().SetPosition(at);
        ball.AddComponent<physics::SphereCollider>(0.5f);
        ball.AddComponent<physics::Rigidbody>(1.0f);
        return ball;
    };
    const Hole& hole = level.layout->holes.at(0);
    // Both balls start 3 units from the hole's side edge, one inside and one outside, so the 0.5
    // radius touches neither rim.
    GameObject& in = drop(hole.centre + engine::Vec3{hole.across / 2 - 3, 1, 0});
    GameObject& beside = drop(hole.centre + engine::Vec3{hole.across / 2 + 3, 1, 0});
    h.RunFor(2.0);

    // The bed's top lies HoleDepth(true) below zero, and the ball's centre one radius above that.
    EXPECT_NEAR(in.transform().position().y, -HoleDepth(true) + 0.5f, 0.1f) << "down on the bed under the water";
    EXPECT_NEAR(beside.transform().position().y, 0.5f, 0.1f) << "on the grass";
    // Hiding the level must give the shared tiles back, or the ground would keep gaps where no
    // level fills them.
    built.root->SetActive(false);
    for (std::size_t i : tiles) EXPECT_TRUE(ground.pieces[i]->activeSelf());
}

TEST_F(LayoutBuilderTest, AThemeComesBackWithItsSpawnPointsCheckpointsAndHiddenCity) {
    BuiltLayout built = Build(kTheme);
    EXPECT_EQ(built.spawnPoints.size(), 4u);
    ASSERT_EQ(built.freeRoamCheckpoints.size(), 2u);
    EXPECT_EQ(built.freeRoamCheckpoints[1]->name(), "FreeRoamCheckpoint2");
    EXPECT_TRUE(built.freeRoamCheckpoints[0]->activeSelf()) << "the first is there to ride to";
    EXPECT_FALSE(built.freeRoamCheckpoints[1]->activeSelf());
    ASSERT_NE(built.themeEntry, nullptr);
    EXPECT_TRUE(IsTrigger(built.themeEntry));
    ASSERT_NE(built.city, nullptr);
    EXPECT_FALSE(built.city->activeSelf());
    EXPECT_GT(built.city->transform().childCount(), 0);
    ASSERT_EQ(built.enableCityTriggers.size(), 1u);
    ASSERT_EQ(built.characters.size(), 1u);
    EXPECT_EQ(built.characters[0].points, 50);
    // Three points, as in the path attribute: the place the character stands at is not added to
    // them.
    EXPECT_EQ(built.characters[0].walkPath.size(), 3u);
    ASSERT_EQ(built.props.size(), 1u);
    EXPECT_EQ(built.props[0].points, 30);
    // What belongs to a track stays null or empty for a theme.
    EXPECT_EQ(built.start, nullptr);
    EXPECT_TRUE(built.checkpoints.empty());
}

// A street fitting is a few parts of the shared primitive meshes, in the layout's colour where
// it gives one, inside one solid box the size of the fitting: a body dropped on a parked car
// comes to rest on its roof.
TEST_F(LayoutBuilderTest, ADecorPieceIsBuiltOfPrimitivePartsInsideOneSolidBox) {
    BuiltLayout built = Build(kTheme);
    // Needed for the drop further down: the car's box takes part in the physics only once the root
    // is active.
    built.root->SetActive(true);
    GameObject* car = nullptr;
    for (GameObject* piece : built.pieces) {
        if (piece->name().starts_with("Decor")) car = piece;
    }
    ASSERT_NE(car, nullptr);
    // The size belongs in the parts and the box. A scale on the parent would stretch the children
    // a second time.
    EXPECT_EQ(car->transform().localScale(), (engine::Vec3{1, 1, 1}));
    ASSERT_GE(car->transform().childCount(), 3);
    auto* body = car->transform().Find("Body")->gameObject().GetComponent<engine::MeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->mesh, engine::PrimitiveMesh::Box);
    // The blue of #2e6fb0: 0xb0 is 176, and 176 / 255 is about 0.69.
    EXPECT_NEAR(body->color.b, 0xb0 / 255.0f, 1e-3f);

    GameObject& ball = engine::World::Current().activeScene().CreateObject("Ball");
    // Straight above the car's place in the theme, high enough to fall onto the roof.
    ball.transform().SetPosition({20, 4, -20});
    ball.AddComponent<physics::SphereCollider>(0.5f);
    ball.AddComponent<physics::Rigidbody>(1.0f);
    h.RunFor(2.0);
    // The box is as tall as the car's look, so the ball's centre rests one radius above that
    // height. Were the box missing, it would come to rest near 0.5 on the ground.
    EXPECT_NEAR(ball.transform().position().y, DecorLookOf(DecorShape::Car).size.y + 0.5f, 0.1f);
}

}  // namespace
}  // namespace game::layout
