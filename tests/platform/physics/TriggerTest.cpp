#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "PhysicsFixture.h"
#include "physics/BulletAccess.h"

using engine::GameObject;
using engine::Vec3;
using physicstest::PhysicsFixture;
using physicstest::Probe;
using Events = std::vector<std::string>;

namespace {

// Moves the player along x from `from` to `to` in 0.25 m steps, one physics step each.
void Sweep(PhysicsFixture& f, GameObject& player, float from, float to) {
    // Both ends are visited, and 0.25 is exact in binary, so x reaches `to` without rounding
    // drift. When the ends are equal the direction is negative and the loop runs once, which the
    // table rows with onAt equal to endAt use.
    const float dir = to > from ? 0.25f : -0.25f;
    for (float x = from; dir > 0 ? x <= to : x >= to; x += dir) {
        player.transform().SetPosition({x, 0, 0});
        f.Steps();
    }
}

TEST_F(PhysicsFixture, TriggerReportsEnterAndExitOncePerCrossingToBothObjects) {
    auto& gate = Box("Gate", {0, 0, 0}, {2, 2, 2}, true);
    auto& gateProbe = gate.AddComponent<Probe>();
    auto& player = Player({-5, 0, 0});
    auto& playerProbe = player.AddComponent<Probe>();
    // The gate spans x -1 to 1, so the sweep starts and ends well outside it. The many steps spent
    // inside must add no events.
    Sweep(*this, player, -5, 5);
    Sweep(*this, player, 5, -5);
    EXPECT_EQ(gateProbe.events, (Events{"enter Player", "exit Player", "enter Player", "exit Player"}));
    EXPECT_EQ(playerProbe.events, (Events{"enter Gate", "exit Gate", "enter Gate", "exit Gate"}));
}

// The zone lies between y = -4 and -2, and two seconds of falling take the ball far past it.
TEST_F(PhysicsFixture, DynamicBodyFallingThroughATriggerEntersAndLeavesOnce) {
    auto& zone = Box("FailZone", {0, -3, 0}, {10, 2, 10}, true);
    auto& probe = zone.AddComponent<Probe>();
    auto& ball = Make("Ball", {0, 0, 0});
    ball.AddComponent<physics::SphereCollider>(0.5f);
    ball.AddComponent<physics::Rigidbody>();
    h.RunFor(2.0);
    EXPECT_EQ(probe.events, (Events{"enter Ball", "exit Ball"}));
}

TEST_F(PhysicsFixture, EventsOfAChildColliderAlsoReachItsRigidbodysObject) {
    auto& gate = Box("Gate", {0, 0, 0}, {2, 2, 2}, true);
    auto& player = Player({-5, 0, 0});
    auto& rootProbe = player.AddComponent<Probe>();
    auto& nose = Make("Nose", {-5, 0, 1});
    // Parenting keeps the world pose, so the nose sits 1 m ahead of the player along z.
    nose.transform().SetParent(&player.transform());
    auto& noseCollider = nose.AddComponent<physics::BoxCollider>(Vec3{0.2f, 0.2f, 0.2f});
    auto& noseProbe = nose.AddComponent<Probe>();
    gate.AddComponent<Probe>();
    Steps();
    EXPECT_EQ(noseCollider.attachedRigidbody(), player.GetComponent<physics::Rigidbody>());
    // The player's ball ends at z = -1.2, short of the gate's side at -1, while the nose is
    // centred at -0.7. The root's event can therefore come from the child alone.
    player.transform().SetPosition({0, 0, -1.7f});  // only the nose is inside
    Steps();
    EXPECT_EQ(noseProbe.events, (Events{"enter Gate"}));
    EXPECT_EQ(rootProbe.events, (Events{"enter Gate"}));
}

TEST_F(PhysicsFixture, TriggerCarriedByAFallingBodyReportsWhatItSweepsPast) {
    Box("Ledge", {3, 0, 0}, {1, 1, 1});
    auto& ball = Make("Ball", {0, 5, 0});
    ball.AddComponent<physics::SphereCollider>(0.5f);
    ball.AddComponent<physics::Rigidbody>();
    auto& ballProbe = ball.AddComponent<Probe>();
    auto& sensor = Make("Sensor", {0, 5, 0});
    sensor.transform().SetParent(&ball.transform());
    // The sensor is 8 m wide and sweeps over the ledge at x 2.5 to 3.5, which the ball, 0.5 m in
    // radius, passes by. It also overlaps the ball that carries it, and the exact lists below show
    // that its own body is not reported.
    sensor.AddComponent<physics::BoxCollider>(Vec3{8, 0.5f, 0.5f}).SetTrigger(true);
    auto& sensorProbe = sensor.AddComponent<Probe>();
    h.RunFor(2.0);
    EXPECT_EQ(sensorProbe.events, (Events{"enter Ledge", "exit Ledge"}));
    EXPECT_EQ(ballProbe.events, (Events{"enter Ledge", "exit Ledge"}));
    EXPECT_LT(ball.transform().position().y, -5.0f) << "the ball itself missed the ledge";
}

// Switching a collider off and on, by its own flag or by deactivating its object.
struct SwitchCase {
    const char* name;
    bool switchPlayer;        // the player's object, or else the gate's collider
    // The player is moved while the collider is off as well, so offAt and onAt may lie on
    // different sides of the gate's edge.
    float offAt, onAt, endAt;  // player x when switched off, back on, and where it stops
    Events expected;
    friend void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }
};

class SwitchingOff : public PhysicsFixture, public ::testing::WithParamInterface<SwitchCase> {};

// Three sweeps: up to the switch-off, on while off, and on after the switch-on. Each starts where
// the last one ended, so the player never jumps.
TEST_P(SwitchingOff, StopsEventsAndComingBackCausesNoSpuriousOnes) {
    const SwitchCase& c = GetParam();
    auto& gate = Box("Gate", {0, 0, 0}, {2, 2, 2}, true);
    auto& probe = gate.AddComponent<Probe>();
    auto& player = Player({-5, 0, 0});
    auto set = [&](bool on) {
        if (c.switchPlayer) {
            player.SetActive(on);
        } else {
            gate.GetComponent<physics::BoxCollider>()->SetEnabled(on);
        }
    };
    Sweep(*this, player, -5, c.offAt);
    set(false);
    Sweep(*this, player, c.offAt, c.onAt);
    set(true);
    Sweep(*this, player, c.onAt, c.endAt);
    EXPECT_EQ(probe.events, c.expected);
}

// Coming back on while still inside continues the old overlap: no second enter, and one exit on
// leaving. Leaving while off gives no exit, then or later, so a return gives two enters in a row.
// When the gate goes off at x = -4, before any contact, switching it on around the player counts
// as a normal enter.
INSTANTIATE_TEST_SUITE_P(
    Table, SwitchingOff,
    ::testing::Values(
        SwitchCase{"GateOffAndOnInsideThenLeave", false, 0, 0.5f, 5, {"enter Player", "exit Player"}},
        SwitchCase{"GateOffInsideOnAfterLeaving", false, 0, 5, 5, {"enter Player"}},
        SwitchCase{"GateOffInsideOnAfterLeavingThenBack", false, 0, 5, 0, {"enter Player", "enter Player"}},
        SwitchCase{"GateOffBeforeEnteringOnInside", false, -4, 0, 5, {"enter Player", "exit Player"}},
        SwitchCase{"PlayerOffAndOnInsideThenLeave", true, 0, 0.5f, 5, {"enter Player", "exit Player"}},
        SwitchCase{"PlayerOffInsideOnAfterLeaving", true, 0, 5, 5, {"enter Player"}}));

// A handler changing the scene while more events of the same step wait: the player touches
// two gates at once and acts on the first enter it hears.
struct HandlerCase {
    const char* name;
    std::function<void(GameObject& player, GameObject& entered, GameObject& other)> act;
    // Counts "enter Player" as heard by the gates; playerEnters counts what the player itself
    // hears.
    int gateEnters;  // over both gates
    int playerEnters;
    friend void PrintTo(const HandlerCase& c, std::ostream* out) { *out << c.name; }
};

class HandlerChanges : public PhysicsFixture, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(HandlerChanges, AreSafeAndDropLaterEventsOfWhatIsGone) {
    // The gates meet at x = 0, so a player placed there overlaps both and two pairs begin in one
    // step.
    auto& left = Box("Left", {-1, 0, 0}, {2, 2, 2}, true);
    auto& right = Box("Right", {1, 0, 0}, {2, 2, 2}, true);
    // Objects may be gone by the end: what they heard goes into a journal that stays.
    Events journal;
    left.AddComponent<Probe>(&journal);
    right.AddComponent<Probe>(&journal);
    // Starts 10 m above, and the first Steps() settles that, so both enters come from the move
    // below.
    auto& player = Player({0, 10, 0});
    auto& playerProbe = player.AddComponent<Probe>(&journal);
    bool acted = false;
    playerProbe.onEnter = [&](physics::Collider& gate) {
        // Acts on the first enter only; whichever gate that is, the other one is passed as
        // `other`, so the cases do not depend on the order of the pairs.
        if (acted) return;
        acted = true;
        GameObject& entered = gate.gameObject();
        GetParam().act(player, entered, &entered == &left ? right : left);
    };
    auto count = [&](auto pred) { return std::count_if(journal.begin(), journal.end(), pred); };
    Steps();
    player.transform().SetPosition({0, 0, 0});
    Steps(3);
    ASSERT_TRUE(acted);
    // Journal lines read "Left: enter Player" or "Player: enter Left", so the end of a line picks
    // out the gates' events and its start the player's.
    EXPECT_EQ(count([](const std::string& e) { return e.ends_with(": enter Player"); }), GetParam().gateEnters);
    EXPECT_EQ(count([](const std::string& e) { return e.starts_with("Player: enter"); }), GetParam().playerEnters);
    // Leaving again afterwards is just as safe.
    if (GameObject* p = GameObject::Find("Player")) p->transform().SetPosition({0, 10, 0});
    Steps(3);
}

// The pair being reported is heard by both sides in all cases, even when the handler destroys one
// of them. What differs is the second pair: it is dropped for both sides if the player, its
// collider or the other gate is gone, giving 1 and 1. Destroying the gate already entered leaves
// it valid, giving 2 and 2.
INSTANTIATE_TEST_SUITE_P(
    Table, HandlerChanges,
    ::testing::Values(
        HandlerCase{"DestroyThePlayer", [](GameObject& p, GameObject&, GameObject&) { GameObject::Destroy(&p); }, 1, 1},
        HandlerCase{"DeactivateThePlayer", [](GameObject& p, GameObject&, GameObject&) { p.SetActive(false); }, 1, 1},
        HandlerCase{"DestroyTheGateEntered", [](GameObject&, GameObject& g, GameObject&) { GameObject::Destroy(&g); }, 2, 2},
        HandlerCase{"DeactivateTheOtherGate", [](GameObject&, GameObject&, GameObject& o) { o.SetActive(false); }, 1, 1},
        HandlerCase{"SwitchOffThePlayersCollider",
                    [](GameObject& p, GameObject&, GameObject&) {
                        p.GetComponent<physics::SphereCollider>()->SetEnabled(false);
                    },
                    1, 1}));

}  // namespace

namespace {

const btCollisionObject* BulletObjectOf(physics::PhysicsWorld& world, const physics::Collider& collider) {
    const btCollisionObjectArray& objects = physics::BulletWorld(world).getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        if (physics::ColliderOf(objects[i]) == &collider) return objects[i];
    }
    return nullptr;
}

// A walker's trigger: moved by its transform, with no body. It stays a static object until its
// first move, then is kept as a kinematic one; it meets a body as before, once in and once out,
// and nothing static on its way (the ground, a wall it walks through) makes an event. A solid
// collider moved the same way stays static (as a kinematic one it would push what it meets).
TEST_F(PhysicsFixture, ATriggerItsTransformMovesBecomesKinematicAndMeetsABodyOncePerCrossing) {
    auto& walker = Box("Walker", {-5, 0, 0}, {1, 2, 1}, true);
    auto& probe = walker.AddComponent<Probe>();
    Box("Ground", {0, -1, 0}, {40, 1, 40});
    Box("Wall", {2.5f, 0, 0}, {0.5f, 3, 3});
    Box("Zone", {-2.5f, 0, 0}, {1, 3, 3}, true);
    auto& post = Box("Post", {-5, 0, 8}, {0.3f, 2, 0.3f});
    Player({0, 0, 0});
    Steps();
    const auto& collider = *walker.GetComponent<physics::BoxCollider>();
    ASSERT_NE(BulletObjectOf(world, collider), nullptr);
    EXPECT_TRUE(BulletObjectOf(world, collider)->isStaticObject());

    for (int pass = 0; pass < 2; ++pass) {
        const float from = pass == 0 ? -5.0f : 5.0f, dir = pass == 0 ? 0.25f : -0.25f;
        for (int i = 0; i <= 40; ++i) {
            walker.transform().SetPosition({from + dir * static_cast<float>(i), 0, 0});
            post.transform().SetPosition({from + dir * static_cast<float>(i), 0, 8});
            Steps();
        }
    }
    ASSERT_NE(BulletObjectOf(world, collider), nullptr);
    EXPECT_TRUE(BulletObjectOf(world, collider)->isKinematicObject());
    const btCollisionObject* postObject = BulletObjectOf(world, *post.GetComponent<physics::BoxCollider>());
    ASSERT_NE(postObject, nullptr);
    EXPECT_TRUE(postObject->isStaticObject());
    EXPECT_EQ(postObject->getWorldTransform().getOrigin().x(), -5.0f) << "and it still follows its transform";
    EXPECT_EQ(probe.events, (Events{"enter Player", "exit Player", "enter Player", "exit Player"}));
}

}  // namespace
