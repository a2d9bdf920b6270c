// The walking character on a real physics world: ground, steps, slopes, walls, gravity, jumps,
// trigger volumes, and the keyboard and gamepad input that drives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

#include "Harness.h"
#include "character/CharacterController.h"
#include "character/CharacterInput.h"
#include "character/ThirdPersonCharacter.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/World.h"
#include "physics/BoxCollider.h"
#include "physics/Collider.h"
#include "physics/MeshCollider.h"
#include "physics/PhysicsWorld.h"

namespace {

using character::CharacterController;
using character::ThirdPersonCharacter;
using engine::Vec2;
using engine::Vec3;

// Records the trigger volumes the character walks into and out of.
class TriggerLog : public engine::Component {
public:
    // Kept in the order the callbacks arrive, so a test can compare the whole sequence and not
    // just the counts.
    std::vector<std::string> events;
    void OnTriggerEnter(physics::Collider& other) override { events.push_back("enter " + other.gameObject().name()); }
    void OnTriggerExit(physics::Collider& other) override { events.push_back("exit " + other.gameObject().name()); }
};

// The harness is declared first, because the constructor body already creates the ground in the
// current world. A test places its obstacles with Box, then a walker with Walker, and steps the
// harness to let physics and movement run.
struct WalkFixture : ::testing::Test {
    harness::Harness h{harness::EngineOnly()};
    engine::GameObject* walkerObject = nullptr;
    ThirdPersonCharacter* walker = nullptr;

    // One unit thick and centred at y = -0.5, so the top surface lies at y = 0 and feet().y reads
    // directly as height above the ground.
    WalkFixture() { Box("Ground", {0, -0.5f, 0}, {60, 1, 60}); }

    // The position is the centre of the box, not its base: a box of height h has to be placed at y
    // = h / 2 to stand on the ground.
    static engine::GameObject& Box(const std::string& name, Vec3 at, Vec3 size, bool trigger = false, Vec3 angles = {}) {
        engine::GameObject& go = engine::World::Current().activeScene().CreateObject(name);
        go.transform().SetPosition(at);
        go.transform().SetEulerAngles(angles);
        go.AddComponent<physics::BoxCollider>(size).SetTrigger(trigger);
        return go;
    }
    // Each call overwrites walkerObject and walker, so feet() and Walk() refer to the walker made
    // last. A test with several walkers has to keep the returned references itself.
    ThirdPersonCharacter& Walker(Vec3 at) {
        walkerObject = &engine::World::Current().activeScene().CreateObject("Rider");
        walkerObject->transform().SetPosition(at);
        walker = &walkerObject->AddComponent<ThirdPersonCharacter>();
        return *walker;
    }
    Vec3 feet() const { return walkerObject->transform().position(); }
    // Holds the push for the given time and then clears it without another step, so on return the
    // walker still has its speed. Checks for standing still need further frames after this.
    void Walk(Vec2 way, double seconds) {
        walker->move = way;
        h.RunFor(seconds);
        walker->move = {};
    }
};

TEST_F(WalkFixture, WalksOnFlatGroundTurningTheWayItGoes) {
    Walker({0, 0, 0});
    h.Step(5);
    EXPECT_TRUE(walker->isGrounded());
    EXPECT_NEAR(feet().y, 0, 0.03f);

    // Speeding up evenly over 0.25 s loses half of 4.5 * 0.25, about 0.56 m, so one second of
    // walking should cover about 3.94 m.
    Walk({0, 1}, 1.0);
    // 4.5 m/s after a quarter second of speeding up.
    EXPECT_NEAR(feet().z, 4.5f - 0.5f * 4.5f * 0.25f, 0.25f);
    EXPECT_NEAR(feet().x, 0, 1e-3f);
    EXPECT_NEAR(feet().y, 0, 0.03f);
    EXPECT_GT(walker->forwardSpeed(), 4.0f);

    Walk({1, 0}, 0.5);
    EXPECT_NEAR(walkerObject->transform().eulerAngles().y, 90, 1) << "faces right after turning";
    Walk({0.3f, 0}, 0.1);
    // Walk has already cleared the push; this half second gives the remaining speed time to run
    // out.
    h.RunFor(0.5);
    EXPECT_NEAR(walker->forwardSpeed(), 0, 1e-3f) << "stops once let go";
}

// Up to the front of an obstacle 3 m ahead and on for 3 s: where the feet end.
TEST_F(WalkFixture, ClimbsStepsAndSlopesItMayWalkAndStopsAtTheRest) {
    struct Case {
        const char* what;
        Vec3 centre, size, angles;
        bool passes;   // walks on beyond the obstacle's start
        float topY;    // the height of the feet somewhere on it (when it passes)
    };
    const Case cases[] = {
        {"a 0.25 m step", {0, 0.125f, 8}, {4, 0.25f, 10}, {}, true, 0.25f},
        {"a 0.6 m ledge", {0, 0.3f, 8}, {4, 0.6f, 10}, {}, false, 0},
        {"a 25 degree ramp", {0, 0, 8}, {4, 0.2f, 10}, {-25, 0, 0}, true, 0},
        {"a 60 degree bank", {0, 0, 8}, {4, 0.2f, 10}, {-60, 0, 0}, false, 0},
    };
    // Each case on a lane of its own, far enough from the others.
    std::vector<ThirdPersonCharacter*> walkers;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Gives lanes at x = -18, -6, 6 and 18. Obstacles are 4 m wide, which leaves 8 m between
        // neighbours, and all of them fit on the ground, which reaches 30 m to each side.
        const Vec3 lane{12.0f * static_cast<float>(i) - 18, 0, 0};
        Box("Obstacle", cases[i].centre + lane, cases[i].size, false, cases[i].angles);
        walkers.push_back(&Walker(lane));
    }
    h.Step(3);
    for (ThirdPersonCharacter* w : walkers) w->move = {0, 1};
    // An unhindered walker covers about 11.25 - 0.56 = 10.7 m in this time. The step spans z = 3
    // to 13, so a walker that climbed it is still on top when its height is read.
    h.RunFor(2.5);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const Vec3 at = walkers[i]->transform().position();
        // Where the obstacle's top meets the ground.
        const float slant = std::sin(-c.angles.x * engine::kDegToRad);
        // A tilted box is centred on the ground line, so its top face crosses y = 0 at half its
        // thickness divided by the sine of the tilt before the centre. For 25 degrees that is 8 -
        // 0.1 / 0.423 = 7.76; for an upright box it is the near face, 8 - 5 = 3.
        const float front = slant > 0 ? c.centre.z - 0.5f * c.size.y / slant : c.centre.z - 0.5f * c.size.z;
        if (c.passes) {
            EXPECT_GT(at.z, front + 1.0f);
            // Zero means that no exact height is known: on the ramp it depends on how far the
            // walker got, so a minimum height is checked below instead.
            if (c.topY > 0) {
                EXPECT_NEAR(at.y, c.topY, 0.04f);
            }
            if (c.angles.x != 0) {
                EXPECT_GT(at.y, 0.3f) << "up the ramp";
            }
            EXPECT_TRUE(walkers[i]->isGrounded());
        } else {
            // No higher up a slope than a step could take it.
            EXPECT_LT(at.y, walkers[i]->controller().stepOffset + 0.05f);
            EXPECT_LT(at.z, front + 0.25f) << "stopped at its foot";
        }
    }
}

TEST_F(WalkFixture, FollowsStairsDownInsteadOfHoppingOffThem) {
    for (int i = 0; i < 5; ++i) {
        // The tops are 1.0, 0.8, 0.6, 0.4 and 0.2 m. Each stair is centred at half its height, so
        // it stands on the ground, and is 1 m deep; the last one ends at z = 6.5, followed by a
        // final 0.2 m drop to the ground.
        const float top = 1.0f - 0.2f * static_cast<float>(i);
        Box("Stair" + std::to_string(i), {0, top * 0.5f, 2.0f + static_cast<float>(i)}, {4, top, 1});
    }
    Walker({0, 1.0f, 2.0f});
    h.Step(3);
    // Half a push for a slow descent; the 180 frames below are 3 s at 60 frames a second.
    walker->move = {0, 0.5f};
    bool airborne = false;
    for (int i = 0; i < 180; ++i) {
        h.Step();
        // Gathered after every frame, since a short hop between two stairs would be over by the
        // end of the walk.
        airborne = airborne || !walker->isGrounded();
    }
    EXPECT_GT(feet().z, 7.5f);
    EXPECT_NEAR(feet().y, 0, 0.03f);
    EXPECT_FALSE(airborne) << "each 0.2 m step down is walked";
}

TEST_F(WalkFixture, SlidesAlongAWallItWalksInto) {
    Box("Wall", {0, 1, 3}, {20, 2, 0.4f});
    Walker({0, 0, 0});
    h.Step(3);
    // The factor brings the diagonal back to length 1, so the walker is pushed no harder than
    // along a single axis.
    Walk(Vec2{1, 1} * 0.7071f, 2.0);
    // The wall's near face is at 3 - 0.2 = 2.8, and the body keeps the feet's centre another 0.35
    // away: 2.45, plus a centimetre of tolerance.
    EXPECT_LT(feet().z, 3 - 0.2f - 0.35f + 0.01f) << "not through the wall";
    EXPECT_GT(feet().z, 2.3f) << "up against it";
    EXPECT_GT(feet().x, 4.0f) << "and on along it";
}

TEST_F(WalkFixture, FallsUnderGravityAndJumpsOnlyFromTheGround) {
    Walker({0, 3, 0});
    h.Step();
    EXPECT_FALSE(walker->isGrounded());
    // At 9.81 m/s² a drop of 3 m takes about 0.78 s, so one second leaves time to land.
    h.RunFor(1.0);
    EXPECT_TRUE(walker->isGrounded());
    EXPECT_NEAR(feet().y, 0, 0.03f);

    walker->Jump();
    float highest = 0;
    int frames = 0;
    bool secondJumpTried = false;
    // The step has to come before the test, because the walker still counts as grounded when the
    // jump is requested. The limit of 300 frames ends the loop if it does not land.
    do {
        h.Step();
        ++frames;
        highest = std::max(highest, feet().y);
        if (frames == 10) {
            walker->Jump();  // in the air: ignored
            secondJumpTried = true;
        }
    } while (!walker->isGrounded() && frames < 300);
    EXPECT_TRUE(secondJumpTried);
    const float g = 9.81f * walker->gravityScale;
    // The rise ends when gravity has used up the take-off speed v, at a height of v² / 2g. Going
    // up and coming down take v / g each, which gives the time expected on the next line.
    EXPECT_NEAR(highest, walker->jumpSpeed * walker->jumpSpeed / (2 * g), 0.08f);
    EXPECT_NEAR(frames / 60.0f, 2 * walker->jumpSpeed / g, 0.1f) << "one jump's time, not two";

    // The underside is at 2.4 - 0.1 = 2.3 m. With the head 1.8 m above the feet, the feet can rise
    // about 0.5 m.
    Box("Ceiling", {0, 2.4f, 0}, {4, 0.2f, 4});
    h.Step(2);
    walker->Jump();
    h.RunFor(0.4);
    EXPECT_LT(feet().y + 1.8f, 2.3f + 0.01f) << "the head stops at the ceiling";
}

TEST_F(WalkFixture, WalksThroughTriggerVolumesWhichReportEnterAndExit) {
    Box("Zone", {0, 1, 3}, {4, 2, 1}, true);
    Walker({0, 0, 0});
    // The log sits on the walker's own object, so the collider handed to its callbacks is the
    // zone.
    auto& log = walkerObject->AddComponent<TriggerLog>();
    h.Step(3);
    Walk({0, 1}, 2.0);
    EXPECT_GT(feet().z, 5) << "a trigger does not block";
    EXPECT_EQ(log.events, (std::vector<std::string>{"enter Zone", "exit Zone"}));

    // A teleport goes straight there: nothing on the way is entered.
    log.events.clear();
    // The walker stands beyond z = 5 and the zone spans z = 2.5 to 3.5, so a move swept along the
    // straight line to z = -5 would log an entry.
    walker->Teleport({0, 0, -5}, {});
    h.Step(4);
    EXPECT_EQ(log.events, std::vector<std::string>{});
    EXPECT_NEAR(feet().z, -5, 1e-4f);
}

// Keys and a controller push the walker away from the camera, whichever way it looks.
TEST_F(WalkFixture, KeysAndTheGamepadWalkRelativeToTheView) {
    Walker({0, 0, 0});
    engine::GameObject& eye = engine::World::Current().activeScene().CreateObject("Eye");
    auto& input = walkerObject->AddComponent<character::CharacterInput>();
    input.view = &eye;
    // The expected push is in world axes, x to the right and y along world z, whatever the view's
    // yaw. Key::Unknown marks a case without a key.
    struct Case {
        const char* what;
        float viewYaw;
        engine::Key key;
        float steer, gas;
        Vec2 way;
    };
    const Case cases[] = {
        {"W ahead", 0, engine::Key::W, 0, 0, {0, 1}},
        {"up arrow with the view turned right", 90, engine::Key::UpArrow, 0, 0, {1, 0}},
        {"A with the view turned right", 90, engine::Key::A, 0, 0, {0, 1}},
        {"the stick right", 0, engine::Key::Unknown, 1, 0, {1, 0}},
        {"the right trigger half", 180, engine::Key::Unknown, 0, 0.5f, {0, -0.5f}},
    };
    engine::InputState& state = h.engine().input();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The view also looks down by 20 degrees, which must not shorten the push: the expected
        // lengths stay 1, or 0.5 for the half trigger. With a yaw of 90, ahead becomes world +x.
        eye.transform().SetEulerAngles({20, c.viewYaw, 0});
        state.BeginFrame();
        if (c.key != engine::Key::Unknown) state.SetKey(c.key, true);
        state.steerAxis = c.steer;
        state.gasAxis = c.gas;
        h.Step();
        EXPECT_NEAR(walker->move.x, c.way.x, 1e-4f);
        EXPECT_NEAR(walker->move.y, c.way.y, 1e-4f);
        // Key and axes are released before the next case, or their pushes would add up.
        if (c.key != engine::Key::Unknown) state.SetKey(c.key, false);
        state.steerAxis = state.gasAxis = 0;
    }
    state.BeginFrame();
    state.SetKey(engine::Key::Space, true);
    h.Step();
    state.BeginFrame();
    state.SetKey(engine::Key::Space, false);
    h.Step(5);
    EXPECT_GT(feet().y, 0.2f) << "space jumps";
}

}  // namespace
