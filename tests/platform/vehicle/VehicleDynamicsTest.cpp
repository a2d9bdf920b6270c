/*
 * Runs the vehicle dynamics in a small physics world and checks the motion that results. Each Rig
 * pairs one catalog vehicle with its own world; a test sets inputs, lets time pass and reads back
 * position, tilt, wheel forces or air time. Checks on handling that must hold for different kinds
 * of vehicle loop over the sample list, while those on drive, steering and brakes use vehicle 0.
 * In the wheel checks, index 0 is the front and 1 the rear.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "BulletFixture.h"

using vehicle::DriveInputs;
using vehicle::VehicleCatalog;
using vehicletest::Rig;

namespace {

// A bike, the scooter, the quad, the buggy and the hover bike: each way the dynamics differs.
constexpr int kSampleVehicles[] = {0, 3, 5, 10, 13, 14};

TEST(VehicleDynamics, StandsUprightWithNoInput) {
    for (int index : kSampleVehicles) {
        SCOPED_TRACE(index);
        Rig rig(VehicleCatalog::Get(index));
        rig.Drive({}, 8);
        EXPECT_GT(rig.UpDot(), 0.99f);
        EXPECT_TRUE(rig.dynamics.Grounded());
        // Adds the drift along both ground axes, so a vehicle creeping slowly in either direction
        // fails too.
        EXPECT_LT(std::abs(rig.Position().x()) + std::abs(rig.Position().z()), 0.2f);
    }
}

TEST(VehicleDynamics, ADropOfTwoMetresLandsWithoutBouncingOrFalling) {
    for (int index : kSampleVehicles) {
        SCOPED_TRACE(index);
        Rig rig(VehicleCatalog::Get(index), 2.0f);
        bool landed = false;
        // The height of the body's centre when the wheels just touch flat ground.
        float restHeight = rig.def.wheelRadius + rig.def.centerOfMassHeight;
        float highestAfterLanding = 0;
        for (int frame = 0; frame < 300; ++frame) {
            rig.bullet.Run(1.0f / 60);
            if (!landed && rig.dynamics.Grounded()) landed = true;
            // Skips the first second. At 9.81 m/s² a fall of 2 m takes about 0.64 s, or 38 frames,
            // which leaves some 20 frames for the springs to take up the landing before height
            // counts as a bounce.
            if (landed && frame > 60) highestAfterLanding = std::max(highestAfterLanding, static_cast<float>(rig.Position().y()));
        }
        EXPECT_TRUE(landed);
        EXPECT_LT(highestAfterLanding, restHeight + 0.15f);
        EXPECT_GT(rig.UpDot(), 0.99f);
        EXPECT_TRUE(rig.dynamics.Grounded());
    }
}

TEST(VehicleDynamics, ATippedOverVehicleRightsItself) {
    // Covers rolls to both sides, rolls well past 90 degrees and a steep pitch, on two and on four
    // wheels.
    struct Case {
        int vehicle;
        float rollDegrees, pitchDegrees;
    } cases[] = {{0, 90, 0}, {0, 150, 0}, {0, 0, 60}, {5, -90, 0}, {3, 90, 0}, {10, 120, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vehicle << " " << c.rollDegrees << " " << c.pitchDegrees);
        Rig rig(VehicleCatalog::Get(c.vehicle), 0.6f);
        btQuaternion tipped;
        // Bullet takes the angles in the order Z, Y, X. Forward is z here, so roll goes first and
        // pitch last.
        tipped.setEulerZYX(c.rollDegrees * SIMD_RADS_PER_DEG, 0, c.pitchDegrees * SIMD_RADS_PER_DEG);
        rig.body.getWorldTransform().setRotation(tipped);
        rig.Drive({}, 5);
        EXPECT_GT(rig.UpDot(), 0.99f);
        EXPECT_TRUE(rig.dynamics.Grounded());
    }
}

TEST(VehicleDynamics, GasDrivesForwardAndBoostRaisesForceAndTopSpeed) {
    const auto& def = VehicleCatalog::Get(0);
    Rig plain(def), boosted(def);
    plain.Drive({.gas = 1}, 0.1f);
    // A tenth of a second keeps both rigs near standstill, so the forces compared differ by boost
    // and hardly by speed.
    boosted.Drive({.gas = 1, .boost = 2.5f}, 0.1f);
    EXPECT_GT(boosted.dynamics.Wheel(1).driveForce, plain.dynamics.Wheel(1).driveForce * 1.3f);
    EXPECT_EQ(plain.dynamics.Wheel(0).driveForce, 0.0f);  // the front wheel only rolls
    plain.Drive({.gas = 1}, 15);
    boosted.Drive({.gas = 1, .boost = 2.5f}, 15);
    // After 15 s at full gas the speed should have levelled off within 10 percent of the defined
    // top speed.
    EXPECT_NEAR(plain.dynamics.ForwardSpeed(), def.topSpeed, def.topSpeed * 0.1f);
    EXPECT_GT(boosted.dynamics.ForwardSpeed(), def.topSpeed * 1.25f);
    EXPECT_GT(plain.Position().z(), 150);
    EXPECT_LT(std::abs(plain.Position().x()), 2);
    EXPECT_GT(plain.UpDot(), 0.98f);
    EXPECT_GT(plain.dynamics.EngineRpm(), 3000);
}

TEST(VehicleDynamics, SteeringReachesTheFrontWheelAndNarrowsWithSpeed) {
    const auto& def = VehicleCatalog::Get(0);
    Rig rig(def);
    rig.Drive({.gas = 0.4f, .steer = 1}, 0.5f);
    EXPECT_GT(rig.dynamics.Wheel(0).steerDegrees, 0);
    // The rear wheel never steers, so the angle must be exactly zero.
    EXPECT_EQ(rig.dynamics.Wheel(1).steerDegrees, 0);
    rig.Drive({.gas = 0.4f, .steer = 1}, 3);
    EXPECT_GT(rig.Position().x(), 2);  // steer +1 turns right, toward +x
    EXPECT_GT(rig.UpDot(), 0.97f);
    EXPECT_GT(rig.dynamics.LeanDegrees(), 3);  // leaning into the right-hand turn
    EXPECT_EQ(rig.dynamics.MaxSteerDegrees(0), def.maxSteerAngle);
    EXPECT_LT(rig.dynamics.MaxSteerDegrees(20), def.maxSteerAngle * 0.5f);
}

TEST(VehicleDynamics, BrakeStopsAndThenReversesAndTheHandbrakeLocksTheRear) {
    Rig rig(VehicleCatalog::Get(0));
    rig.Drive({.gas = 1}, 3);
    // The brake checks below mean something only if the bike is really rolling, so the test stops
    // here otherwise.
    ASSERT_GT(rig.dynamics.ForwardSpeed(), 8);
    // Short enough that the bike is still rolling forward, where the front wheel must brake harder
    // than the rear.
    rig.Drive({.brake = 1}, 0.2f);
    EXPECT_GT(rig.dynamics.Wheel(0).brakeForce, rig.dynamics.Wheel(1).brakeForce);
    rig.Drive({.brake = 1}, 6);
    // The same held brake first stops the bike and then drives it backwards, hence the negative
    // speed.
    EXPECT_LT(rig.dynamics.ForwardSpeed(), -3);
    rig.Drive({.handbrake = 1}, 0.1f);
    EXPECT_GT(rig.dynamics.Wheel(1).brakeForce, rig.dynamics.Wheel(0).brakeForce);
}

// A player holds the gas over a jump: the bike flies along its line and lands on its wheels.
TEST(VehicleDynamics, AJumpTakenFlatOutLandsOnTheWheels) {
    for (int index : kSampleVehicles) {
        SCOPED_TRACE(index);
        Rig rig(VehicleCatalog::Get(index));
        // The ramp ends in a sheer 1.8 m drop with no landing slope, so the vehicle comes down on
        // flat ground.
        rig.bullet.AddSlope(30, 0, 40, 1.8f);
        float lowestUp = 1, longestAir = 0;
        // Set once and never renewed: the inputs stay in force for all 360 frames, including those
        // in the air.
        rig.dynamics.SetInputs({.gas = 1});
        for (int frame = 0; frame < 6 * 60; ++frame) {
            rig.bullet.Run(1.0f / 60);
            lowestUp = std::min(lowestUp, rig.UpDot());
            longestAir = std::max(longestAir, rig.dynamics.AirTime());
        }
        EXPECT_GT(longestAir, 0.4f);
        EXPECT_GT(lowestUp, 0.75f);
        EXPECT_TRUE(rig.dynamics.Grounded());
        // Far beyond the ramp's end at 40, so the vehicle kept driving after it landed.
        EXPECT_GT(rig.Position().z(), 80);
    }
}

TEST(VehicleDynamics, InTheAirGasPitchesTheNoseUpAndBrakeDown) {
    struct Case {
        DriveInputs in;
        float sign;  // of the forward axis' height change
    } cases[] = {{{.gas = 1}, 1}, {{.brake = 1}, -1}};
    for (const Case& c : cases) {
        // From 30 m up, one second of falling covers only about 5 m, so the wheels cannot touch
        // during the test.
        Rig rig(VehicleCatalog::Get(0), 30.0f);
        rig.Drive(c.in, 1.0f);
        ASSERT_FALSE(rig.dynamics.Grounded());
        float noseHeight = static_cast<float>(rig.body.getWorldTransform().getBasis().getColumn(2).y());
        // The forward axis' height is the sine of the nose angle, so 0.25 asks for about 14
        // degrees. Multiplying by the sign lets one check serve both directions.
        EXPECT_GT(noseHeight * c.sign, 0.25f);
    }
}

}  // namespace
