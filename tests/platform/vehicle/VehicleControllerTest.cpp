/*
 * Checks the controller as the gate between whoever writes inputs and the dynamics that reads
 * them, without running a vehicle. Values can arrive through the setters or straight into the
 * public fields, and ReadInputs must hand on only finite, in-range numbers, or neutral ones while
 * control is off. The remaining tests cover the list of live controllers and the spawn event's
 * handling of changes made while it is being raised.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "vehicle/PlayerSpawned.h"
#include "vehicle/VehicleController.h"

using vehicle::PlayerSpawned;
using vehicle::VehicleController;

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct ControllerFixture : ::testing::Test {
    // The engine comes first because each member below is obtained from the one before it.
    engine::Engine engine{engine::EngineConfig::Ephemeral()};
    engine::Scene& scene = engine::World::Current().activeScene();
    engine::GameObject& bike = scene.CreateObject("Bike");
    VehicleController& controller = bike.AddComponent<VehicleController>();
};

struct WriteCase {
    const char* name;
    // Plain functions rather than member pointers: calls through member-function pointers trip
    // the alignment sanitizer's false positive in this compiler.
    void (*set)(VehicleController&, float);
    float (*field)(const VehicleController&);
    // A value inside the range, which the setter must store unchanged.
    float good;
    // A finite value outside the range; clampedTo is the bound it must end on.
    float clampedFrom;
    float clampedTo;
};

// Ranges differ by input: steer reaches down to -1, while boost starts at 1, so a boost of 0 is
// raised to 1.
const WriteCase kWrites[] = {
    {"gas", [](VehicleController& c, float v) { c.SetGas(v); }, [](const VehicleController& c) { return c.gasInput; },
     0.5f, 3.0f, 1.0f},
    {"brake", [](VehicleController& c, float v) { c.SetBrake(v); },
     [](const VehicleController& c) { return c.brakeInput; }, 0.25f, -1.0f, 0.0f},
    {"steer", [](VehicleController& c, float v) { c.SetSteer(v); },
     [](const VehicleController& c) { return c.steerInput; }, -0.75f, -9.0f, -1.0f},
    {"handbrake", [](VehicleController& c, float v) { c.SetHandbrake(v); },
     [](const VehicleController& c) { return c.handbrakeInput; }, 1.0f, 2.0f, 1.0f},
    {"boost", [](VehicleController& c, float v) { c.SetBoost(v); },
     [](const VehicleController& c) { return c.boostInput; }, 2.0f, 0.0f, 1.0f},
};

TEST_F(ControllerFixture, ValidatedWritesClampAndIgnoreNonFiniteValues) {
    for (const WriteCase& c : kWrites) {
        SCOPED_TRACE(c.name);
        c.set(controller, c.good);
        c.set(controller, kNaN);
        // Infinity is ignored and not clamped: gas has to stay at 0.5 here, not jump to 1.
        c.set(controller, kInf);
        c.set(controller, -kInf);
        EXPECT_EQ(c.field(controller), c.good);
        c.set(controller, c.clampedFrom);
        EXPECT_EQ(c.field(controller), c.clampedTo);
    }
}

TEST_F(ControllerFixture, DirectWritesAreValidatedBeforeTheDynamicsReadsThem) {
    controller.SetSteer(0.5f);
    controller.SetBoost(2.0f);
    // Reads once while everything is valid, before the fields are spoiled. Afterwards the NaN
    // steer returns to 0.5, the finite boost of 7 is clamped to 2.5, and gas, which was never set,
    // returns to 0.
    controller.ReadInputs();
    controller.steerInput = kNaN;
    controller.boostInput = 7.0f;
    controller.gasInput = -kInf;
    vehicle::DriveInputs in = controller.ReadInputs();
    EXPECT_EQ(in.steer, 0.5f);
    EXPECT_EQ(in.boost, 2.5f);
    EXPECT_EQ(in.gas, 0.0f);
    // The field itself is repaired as well, not just the returned copy.
    EXPECT_EQ(controller.steerInput, 0.5f);
}

TEST_F(ControllerFixture, NoInputReachesTheVehicleWhileControlIsOff) {
    controller.SetGas(1);
    controller.SetSteer(-1);
    controller.SetBoost(2.5f);
    controller.canControl = false;
    vehicle::DriveInputs in = controller.ReadInputs();
    EXPECT_EQ(in.gas, 0.0f);
    EXPECT_EQ(in.steer, 0.0f);
    // Neutral boost is 1, not 0.
    EXPECT_EQ(in.boost, 1.0f);
    controller.canControl = true;
    // Gas returns without a new SetGas, so switching control off masks the stored inputs and does
    // not clear them.
    EXPECT_EQ(controller.ReadInputs().gas, 1.0f);
}

TEST_F(ControllerFixture, AllListsOnlyEnabledControllersOfLoadedScenes) {
    engine.Frame(1.0f / 60);
    ASSERT_EQ(VehicleController::All().size(), 1u);
    EXPECT_EQ(VehicleController::All()[0], &controller);
    bike.SetActive(false);
    EXPECT_TRUE(VehicleController::All().empty());
    bike.SetActive(true);
    // The object is active again here, so the disabled component alone must keep the controller
    // off the list.
    controller.SetEnabled(false);
    EXPECT_TRUE(VehicleController::All().empty());
}

TEST_F(ControllerFixture, SpawnHandlersMayUnsubscribeWhileTheEventRuns) {
    int first = 0, second = 0;
    // Declared ahead of the first handler, which captures it by reference and reads it only when
    // the event is raised, after the second subscription has filled it in.
    vehicle::SubscriptionId secondId = 0;
    vehicle::SubscriptionId firstId = PlayerSpawned::Subscribe([&](VehicleController& v) {
        EXPECT_EQ(&v, &controller);
        ++first;
        PlayerSpawned::Unsubscribe(secondId);
    });
    secondId = PlayerSpawned::Subscribe([&](VehicleController&) { ++second; });
    PlayerSpawned::Raise(controller);
    PlayerSpawned::Raise(controller);
    EXPECT_EQ(first, 2);
    // The second handler is removed during the very first raise, before its turn, and must not be
    // called even then.
    EXPECT_EQ(second, 0);
    PlayerSpawned::Unsubscribe(firstId);
    // Removing an id that is already gone must do nothing.
    PlayerSpawned::Unsubscribe(firstId);
    PlayerSpawned::Raise(controller);
    EXPECT_EQ(first, 2);
}

}  // namespace
