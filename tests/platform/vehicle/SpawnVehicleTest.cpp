#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Harness.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "vehicle/Autopilot.h"
#include "vehicle/EngineSound.h"
#include "vehicle/PlayerSpawned.h"
#include "vehicle/SpawnVehicle.h"
#include "vehicle/VehicleBody.h"
#include "vehicle/VehicleCatalog.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleDynamics.h"
#include "vehicle/VehicleSettings.h"

using engine::GameObject;
using engine::Vec3;
using vehicle::VehicleController;

namespace {

// A fresh engine with a flat, solid field to spawn vehicles on.
struct SpawnFixture : ::testing::Test {
    // Has to stay above scene: members are initialised in the order they are declared, and the
    // scene is looked up in the world this harness sets up.
    harness::Harness h{harness::EngineOnly()};
    engine::Scene& scene = engine::World::Current().activeScene();

    SpawnFixture() {
        // The tests write the inputs as the on-screen controls would; the keyboard keeps out.
        vehicle::VehicleSettings::SetControlType(vehicle::ControlType::OnScreen);
        GameObject& ground = scene.CreateObject("Ground");
        // The box is 1 m high, so centring it at -0.5 puts its top face at y = 0, the height Spawn
        // uses.
        ground.transform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<physics::BoxCollider>(Vec3{400, 1, 400});
    }
    GameObject& Spawn(int index, bool player = true) { return vehicle::SpawnVehicle(scene, index, {{0, 0, 0}, 0}, player); }
    // Dereferences the result unchecked, so it may be used only on objects that carry a
    // controller.
    static VehicleController& Controller(GameObject& go) { return *go.GetComponent<VehicleController>(); }
};

float UpY(GameObject& go) { return (go.GetComponent<physics::Rigidbody>()->rotation() * Vec3::Up()).y; }

TEST_F(SpawnFixture, AVehicleIsBuiltWhole) {
    GameObject& bike = Spawn(0);
    EXPECT_TRUE(bike.CompareTag("Player"));
    EXPECT_FALSE(Controller(bike).isAI);
    ASSERT_NE(bike.transform().Find("Model/RiderSeat"), nullptr);
    EXPECT_NE(bike.transform().Find("Model/Wheel1/Tyre"), nullptr);
    GameObject& quad = Spawn(3, false);
    EXPECT_FALSE(quad.CompareTag("Player"));
    EXPECT_TRUE(Controller(quad).isAI);
    EXPECT_NE(quad.transform().Find("Model/Wheel3"), nullptr);
}

TEST_F(SpawnFixture, RaisesPlayerSpawnedWhenItStartsAndWhenRespawned) {
    int spawned = 0;
    VehicleController* seen = nullptr;
    // The handler holds references to this test's locals, so it has to be unsubscribed before they
    // go out of scope.
    auto id = vehicle::PlayerSpawned::Subscribe([&](VehicleController& v) {
        ++spawned;
        seen = &v;
    });
    GameObject& bike = Spawn(0);
    h.Step(2);
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(seen, &Controller(bike));
    bike.GetComponent<vehicle::VehicleBody>()->Respawn({5, 2, 5}, engine::Quat::Euler({0, 90, 0}));
    // No frame has run since Respawn, so the event must be raised within the call itself.
    EXPECT_EQ(spawned, 2);
    h.RunFor(2);
    EXPECT_NEAR(bike.transform().position().x, 5, 0.2f);
    EXPECT_GT(UpY(bike), 0.99f);
    vehicle::PlayerSpawned::Unsubscribe(id);
}

TEST_F(SpawnFixture, RidesOnTheControllersInputsAndReportsBack) {
    GameObject& bike = Spawn(0);
    h.RunFor(2);
    EXPECT_GT(UpY(bike), 0.99f);
    EXPECT_TRUE(Controller(bike).grounded());
    Controller(bike).SetGas(1);
    // Garbage written straight into the fields is ignored, not driven on.
    Controller(bike).steerInput = std::numeric_limits<float>::quiet_NaN();
    h.RunFor(3);
    EXPECT_GT(Controller(bike).speed(), 10);
    // Far along z with hardly any x means a straight ride, which shows that the NaN steer had no
    // effect.
    EXPECT_GT(bike.transform().position().z, 15);
    EXPECT_LT(std::abs(bike.transform().position().x), 1);
    EXPECT_GT(Controller(bike).engineRpm(), vehicle::VehicleDynamics::kIdleRpm);
    // The wheels' shapes turn with the road.
    EXPECT_NE(bike.transform().Find("Model/Wheel1")->localRotation(), engine::Quat{});

    auto* sound = bike.GetComponent<engine::AudioSource>();
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_EQ(sound->clip, "engine");
    EXPECT_GT(sound->pitch(), vehicle::EngineSound::kIdlePitch);

    // Control taken away: the gas still held does nothing and the bike coasts.
    Controller(bike).canControl = false;
    const float before = Controller(bike).speed();
    h.RunFor(2);
    EXPECT_LT(Controller(bike).speed(), before - 1);
    // Wheel 1 is the driven rear wheel. The exact zero tells real coasting from a drive force that
    // is merely reduced.
    EXPECT_EQ(bike.GetComponent<vehicle::VehicleBody>()->dynamics()->Wheel(1).driveForce, 0.0f);
    EXPECT_GT(UpY(bike), 0.99f);
}

TEST_F(SpawnFixture, RestsWhileTheGameHoldsItKinematic) {
    GameObject& bike = Spawn(0);
    auto& body = *bike.GetComponent<physics::Rigidbody>();
    h.RunFor(1);
    body.SetKinematic(true);
    bike.transform().SetPosition({20, 1.5f, 0});
    // Gas is held on purpose, so that staying in place proves the kinematic body ignores it.
    Controller(bike).SetGas(1);
    h.RunFor(1);
    EXPECT_NEAR(bike.transform().position().x, 20, 0.01f);
    EXPECT_NEAR(bike.transform().position().z, 0, 0.01f);
    body.SetKinematic(false);
    // No step runs between the last two calls, so the gas is gone before the freed body first
    // moves. It then drops from 1.5 m and has to settle.
    Controller(bike).SetGas(0);
    h.RunFor(2);
    EXPECT_GT(UpY(bike), 0.99f);
    EXPECT_TRUE(Controller(bike).grounded());
}

// The gameplay scene keeps every vehicle inactive until the chosen one is switched on.
TEST_F(SpawnFixture, AVehicleSwitchedOnLaterOrAgainDrives) {
    GameObject& bike = Spawn(0);
    // Switched off before any frame has run, so the vehicle's first start happens only on the
    // later activation. The second off and on covers a vehicle that has already been running.
    bike.SetActive(false);
    h.RunFor(1);
    bike.SetActive(true);
    h.RunFor(1);
    bike.SetActive(false);
    h.Step();
    bike.SetActive(true);
    Controller(bike).SetGas(1);
    h.RunFor(2);
    EXPECT_GT(Controller(bike).speed(), 5);
    EXPECT_GT(UpY(bike), 0.97f);  // squatting a little under full gas
}

TEST(EngineSound, PitchFollowsTheEngineSpeed) {
    using vehicle::EngineSound;
    using vehicle::VehicleDynamics;
    EXPECT_EQ(EngineSound::PitchFor(VehicleDynamics::kIdleRpm), EngineSound::kIdlePitch);
    EXPECT_EQ(EngineSound::PitchFor(VehicleDynamics::kMaxRpm), EngineSound::kRedlinePitch);
    EXPECT_LT(EngineSound::PitchFor(3000), EngineSound::PitchFor(6000));
    // Zero lies below idle speed, so the pitch is held at its lower end and does not fall further.
    EXPECT_EQ(EngineSound::PitchFor(0), EngineSound::kIdlePitch);
}

}  // namespace

namespace {

// A player's vehicle left standing long past the physics' sleep time, after the game has placed
// it as a run does (held kinematic, then let go), must still answer the controls: every input
// wakes the chassis. The driving tests hand over at once and would never see a sleeping bike.
TEST_F(SpawnFixture, EveryVehicleLeftStandingStillAnswersTheGas) {
    for (int index = 0; index < vehicle::VehicleCatalog::kCount; ++index) {
        SCOPED_TRACE(index);
        GameObject& bike = Spawn(index);
        bike.transform().SetPosition({static_cast<float>(index) * 12 - 90, 0.5f, 0});
        auto* body = bike.GetComponent<physics::Rigidbody>();
        body->SetKinematic(true);
        h.Step(15);
        body->SetKinematic(false);
        h.RunFor(12);
        const Vec3 start = bike.transform().position();
        Controller(bike).SetGas(1);
        h.RunFor(3);
        Controller(bike).SetGas(0);
        EXPECT_GT((bike.transform().position() - start).Length(), 10.0f);
        bike.SetActive(false);
    }
}

// Each of the driver's inputs by itself wakes a chassis that has fallen asleep standing.
TEST_F(SpawnFixture, EachInputWakesASleepingChassis) {
    struct Touch {
        const char* name;
        void (VehicleController::*set)(float);
        float value;
    };
    const Touch touches[] = {
        {"gas", &VehicleController::SetGas, 1},          {"brake", &VehicleController::SetBrake, 1},
        {"steer", &VehicleController::SetSteer, -0.5f},   {"handbrake", &VehicleController::SetHandbrake, 1},
        {"boost", &VehicleController::SetBoost, 2},
    };
    GameObject& bike = Spawn(0);
    auto* body = bike.GetComponent<physics::Rigidbody>();
    for (const Touch& touch : touches) {
        SCOPED_TRACE(touch.name);
        body->SetKinematic(true);
        h.Step(15);
        body->SetKinematic(false);
        h.RunFor(12);
        ASSERT_TRUE(body->IsSleeping()) << "left standing, the chassis sleeps";
        (Controller(bike).*touch.set)(touch.value);
        h.Step(2);
        EXPECT_FALSE(body->IsSleeping());
        Controller(bike).SetGas(0);
        Controller(bike).SetBrake(0);
        Controller(bike).SetSteer(0);
        Controller(bike).SetHandbrake(0);
        Controller(bike).SetBoost(1);
    }
}

}  // namespace
