/*
 * Sends a PursuitDriver round a simulated course and judges the run as a whole. Oval supplies the
 * same track twice, as points for the driver to follow and as slopes for the wheels to meet.
 * DriveOval closes the loop at 60 frames a second: the rig's pose becomes a VehicleState, the
 * driver answers with inputs, and the physics runs one frame on them. The last test needs no
 * physics and feeds the driver hand-made states.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BulletFixture.h"
#include "vehicle/PursuitDriver.h"

using engine::Vec3;
using vehicle::PursuitDriver;
using vehicle::VehicleCatalog;
using vehicletest::Rig;

namespace {

constexpr float kPi = 3.14159265f;

// A 50 m wide oval on flat ground: up the x = 0 straight, a right-hand half circle, back down
// x = 50 and round again. With a ramp (rising 1.8 m over 10 m) 40 m into the first straight,
// an 8 m gap and a landing slope down from 1.5 m.
struct Oval {
    std::vector<Vec3> points;
    std::vector<float> speeds;

    explicit Oval(bool withSpeeds) {
        auto add = [&](Vec3 p, float speed) {
            points.push_back(p);
            speeds.push_back(speed);
        };
        // Stops at z = 115, because the half circle's first point is (0, 0, 120) and would
        // otherwise be doubled. The slower stretch from 25 to 75 brackets the ramp, the gap and
        // the landing slope.
        for (float z = 0; z < 120; z += 5) add({0, RoadHeight(z), z}, z >= 25 && z <= 75 ? 14.0f : 18.0f);
        for (int i = 0; i < 18; ++i) {
            float a = kPi * static_cast<float>(i) / 18;
            add({25 - 25 * std::cos(a), 0, 120 + 25 * std::sin(a)}, 18);
        }
        for (float z = 120; z > 0; z -= 5) add({50, 0, z}, 18);
        for (int i = 0; i < 18; ++i) {
            float a = kPi * static_cast<float>(i) / 18;
            // Runs from (50, 0, 0) through (25, 0, -25) and ends 10 degrees short of the first
            // point, so the line relies on being driven as a closed loop.
            add({25 + 25 * std::cos(a), 0, -25 * std::sin(a)}, 18);
        }
        if (!withSpeeds) speeds.clear();
    }

    static float RoadHeight(float z) {
        if (z >= 40 && z <= 50) return 1.8f * (z - 40) / 10;
        // There is no ground here; the line just joins the ramp's lip to the landing, e.g. 1.65 m
        // at z = 54.
        if (z > 50 && z < 58) return 1.8f - 0.3f * (z - 50) / 8;  // over the gap, toward the landing
        if (z >= 58 && z <= 72) return 1.5f * (72 - z) / 14;
        return 0;
    }

    // These slopes must keep the same corners as RoadHeight, or the driver's line would leave the
    // road.
    static void Build(vehicletest::BulletWorld& bullet) {
        bullet.AddSlope(40, 0, 50, 1.8f);
        bullet.AddSlope(58, 1.5f, 72, 0);
    }
};

struct LapResult {
    int laps = 0;
    float lowestUp = 1;
    float longestAir = 0;
    float lapSeconds = 0;
};

LapResult DriveOval(int vehicleIndex, bool withSpeeds, float seconds) {
    const auto& def = VehicleCatalog::Get(vehicleIndex);
    Rig rig(def);
    Oval::Build(rig.bullet);
    Oval oval(withSpeeds);
    PursuitDriver driver(oval.points, oval.speeds, true, def);
    LapResult result;
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && driver.lapsFinished() < 1; ++frame) {
        const btMatrix3x3& basis = rig.body.getWorldTransform().getBasis();
        auto v3 = [](const btVector3& v) { return Vec3{static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())}; };
        vehicle::VehicleState state{v3(rig.Position()), v3(basis.getColumn(2)), v3(basis.getColumn(1)),
                                    rig.dynamics.ForwardSpeed(), rig.dynamics.Grounded(), v3(rig.body.getLinearVelocity())};
        // The inputs are set before the physics runs, so each frame acts on the state just read.
        rig.dynamics.SetInputs(driver.Drive(state, 1.0f / 60));
        rig.bullet.Run(1.0f / 60);
        result.lowestUp = std::min(result.lowestUp, rig.UpDot());
        result.longestAir = std::max(result.longestAir, rig.dynamics.AirTime());
    }
    result.laps = driver.lapsFinished();
    result.lapSeconds = driver.lastLapSeconds();
    return result;
}

TEST(PursuitDriver, LapsAnOvalWithAJumpOnEveryKindOfVehicle) {
    for (int index : {0, 3, 5, 9, 10, 13, 14}) {
        SCOPED_TRACE(index);
        LapResult r = DriveOval(index, true, 90);
        EXPECT_EQ(r.laps, 1);
        EXPECT_GT(r.lowestUp, 0.8f);       // never on its side
        EXPECT_GT(r.longestAir, 0.3f);     // it did jump
        // A lap is about 240 m of straights plus 157 m of curves, so 60 s asks for an average of
        // roughly 6.6 m/s.
        EXPECT_LT(r.lapSeconds, 60);
    }
}

TEST(PursuitDriver, DecidesItsOwnSpeedsFromTheCurvesWhenTheLineGivesNone) {
    LapResult r = DriveOval(0, false, 90);
    EXPECT_EQ(r.laps, 1);
    EXPECT_GT(r.lowestUp, 0.8f);
}

TEST(PursuitDriver, PlansToBrakeBeforeATightCornerAndLooksFurtherAheadWhenFaster) {
    const auto& def = VehicleCatalog::Get(0);
    // 100 m straight into a hairpin of radius 5 m.
    std::vector<Vec3> line;
    for (float z = 0; z <= 100; z += 5) line.push_back({0, 0, z});
    // Starts at 1 since the straight already ends at (0, 0, 100); six steps of 30 degrees finish
    // at (10, 0, 100).
    for (int i = 1; i <= 6; ++i) {
        float a = kPi * static_cast<float>(i) / 6;
        line.push_back({5 - 5 * std::cos(a), 0, 100 + 5 * std::sin(a)});
    }
    PursuitDriver driver(line, {}, false, def);
    vehicle::VehicleState at{{0, 0.8f, 0}, {0, 0, 1}, {0, 1, 0}, 15, true, {0, 0, 15}};
    driver.Drive(at, 1.0f / 60);
    const float farAway = driver.TargetSpeed();
    // Only the position changes, to 8 m before the bend. The speed stays at 15, so a lower target
    // can only come from the corner being near.
    at.position = {0, 0.8f, 92};
    driver.Drive(at, 1.0f / 60);
    EXPECT_LT(driver.TargetSpeed(), farAway - 5);
    EXPECT_LT(driver.LookAhead(5), driver.LookAhead(20));
    EXPECT_FALSE(PursuitDriver({{0, 0, 0}}, {}, false, def).usable());
}

}  // namespace
