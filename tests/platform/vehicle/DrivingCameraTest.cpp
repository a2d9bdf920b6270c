// The driving camera: each framing follows a moving vehicle and aims ahead of it, the result
// does not depend on the framerate, re-targeting snaps, detaching holds, and the ground is
// never entered.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "Harness.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/scene3d/Camera.h"
#include "vehicle/DrivingCamera.h"
#include "vehicle/PlayerSpawned.h"
#include "vehicle/VehicleController.h"

namespace {

using engine::Vec3;
using vehicle::DrivingCamera;
using Mode = DrivingCamera::Mode;

// Moves its object along its forward axis at a steady speed, as a vehicle on a flat road.
class Cruise : public engine::Component {
public:
    float speed = 12;

protected:
    void Update() override { transform().Translate(transform().forward() * (speed * engine::Time::deltaTime())); }
};

struct CameraFixture : ::testing::Test {
    harness::Harness harness{harness::EngineOnly()};
    engine::Engine& engine = harness.engine();
    engine::Scene& scene = engine::World::Current().activeScene();
    engine::GameObject& bike = MakeBike("Bike", {0, 0, 0}, 30);
    Cruise& cruise = bike.AddComponent<Cruise>();
    engine::GameObject& cameraObject = scene.CreateObject("DrivingCamera");
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    DrivingCamera& driving = cameraObject.AddComponent<DrivingCamera>();

    engine::GameObject& MakeBike(const std::string& name, Vec3 position, float yawDegrees) {
        engine::GameObject& go = scene.CreateObject(name);
        go.SetTag("Player");
        go.transform().SetPosition(position);
        go.transform().SetEulerAngles({0, yawDegrees, 0});
        go.AddComponent<vehicle::VehicleController>();
        return go;
    }
    void Run(double seconds, float dt = 1.0f / 60) {
        for (double t = 0; t + 1e-6 < seconds; t += dt) engine.Frame(dt);
    }
    Vec3 cameraPosition() const { return cameraObject.transform().position(); }
    // The camera's offset from the vehicle in the vehicle's heading frame (x right, y up, z ahead).
    Vec3 OffsetFrom(const engine::GameObject& vehicle) const {
        const engine::Transform& t = vehicle.transform();
        const Vec3 d = cameraPosition() - t.position();
        return {Vec3::Dot(d, t.right()), d.y, Vec3::Dot(d, t.forward())};
    }
    // Degrees between the camera's view direction and the direction to `point`.
    float AimError(Vec3 point) const {
        const Vec3 to = (point - cameraPosition()).Normalized();
        const float cosine = std::clamp(Vec3::Dot(cameraObject.transform().forward(), to), -1.0f, 1.0f);
        return std::acos(cosine) * engine::kRadToDeg;
    }
    void ExpectNear(Vec3 actual, Vec3 expected, float tolerance) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
};

TEST_F(CameraFixture, EachModeFollowsAMovingVehicleAndAimsAheadOfIt) {
    struct ModeCase {
        Mode mode;
        int nextPresses;  // from the normal mode
    };
    for (const ModeCase c : {ModeCase{Mode::Chase, 0}, ModeCase{Mode::FarChase, 1}, ModeCase{Mode::FirstPerson, 2},
                             ModeCase{Mode::Side, 3}, ModeCase{Mode::Overhead, 4}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        driving.NormalMode();
        for (int i = 0; i < c.nextPresses; ++i) driving.NextMode();
        ASSERT_EQ(driving.mode(), c.mode);
        Run(4);

        const vehicle::CameraFraming& f = driving.framings[static_cast<std::size_t>(c.mode)];
        // Chasing a steady speed, a critically damped spring trails by speed x smooth time.
        const float lag = cruise.speed * f.smoothTime;
        ExpectNear(OffsetFrom(bike), f.eye - Vec3{0, 0, lag}, 0.05f);
        const engine::Transform& t = bike.transform();
        if (f.onBoard) {
            EXPECT_LT(AimError(cameraPosition() + t.forward() * 10 + Vec3{0, f.lookHeight, 0}), 0.5f);
        } else {
            // The aim leads by lookAhead seconds and its own spring trails by half the smooth time.
            const Vec3 aim = t.position() + Vec3{0, f.lookHeight, 0} + t.forward() * (cruise.speed * (f.lookAhead - f.smoothTime * 0.5f));
            EXPECT_LT(AimError(aim), 1.0f);
        }
        EXPECT_NEAR(camera.fieldOfView, f.fieldOfView, 0.1f);
    }
    driving.NextMode();
    EXPECT_EQ(driving.mode(), Mode::Chase);
}

TEST_F(CameraFixture, TheFollowIsTheSameAtAnyFramerate) {
    cruise.speed = 20;
    std::optional<Vec3> first;
    for (float dt : {1.0f / 120, 1.0f / 30}) {
        SCOPED_TRACE(dt);
        bike.transform().SetPosition({});
        driving.Retarget();
        Run(0.5, dt);
        if (!first) first = OffsetFrom(bike);
        else ExpectNear(OffsetFrom(bike), *first, 0.1f);
    }
}

TEST_F(CameraFixture, RetargetingSnapsBehindTheMovedVehicle) {
    struct RetargetCase {
        const char* name;
        bool toAnotherVehicle;
        void (*retarget)(DrivingCamera&, engine::GameObject&);
    };
    const RetargetCase cases[] = {
        {"Retarget after a move", false, [](DrivingCamera& d, engine::GameObject&) { d.Retarget(); }},
        {"the camera is switched on again", false,
         [](DrivingCamera& d, engine::GameObject&) {
             d.gameObject().SetActive(false);
             d.gameObject().SetActive(true);
         }},
        {"SetTarget", true, [](DrivingCamera& d, engine::GameObject& v) { d.SetTarget(&v); }},
        {"a player vehicle spawns", true,
         [](DrivingCamera&, engine::GameObject& v) { vehicle::PlayerSpawned::Raise(*v.GetComponent<vehicle::VehicleController>()); }},
    };
    const Vec3 chase = driving.framings[static_cast<std::size_t>(Mode::Chase)].eye;
    float away = 0;
    for (const RetargetCase& c : cases) {
        SCOPED_TRACE(c.name);
        Run(1);
        away += 400;
        engine::GameObject& moved = c.toAnotherVehicle ? MakeBike(std::string("Other ") + c.name, {300, 5, -200}, 200) : bike;
        if (!c.toAnotherVehicle) {
            moved.transform().SetPosition({-away, 3, away});
            moved.transform().SetEulerAngles({0, 120, 0});
        }
        c.retarget(driving, moved);
        engine.Frame(1.0f / 60);
        EXPECT_EQ(driving.target(), &moved);
        // One frame on, the vehicle has moved 0.2 m from where the camera snapped behind it.
        EXPECT_LT(Vec3::Distance(cameraPosition(), moved.transform().TransformPoint(chase)), 0.3f);
    }
}

TEST_F(CameraFixture, ACameraSwitchedOnLaterFindsTheVehicleThatSpawnedMeanwhile) {
    bike.SetActive(false);
    engine.Frame(1.0f / 60);  // the camera starts with no vehicle about
    cameraObject.SetActive(false);
    bike.SetActive(true);
    vehicle::PlayerSpawned::Raise(*bike.GetComponent<vehicle::VehicleController>());
    Run(1);
    cameraObject.SetActive(true);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(driving.target(), &bike);
    EXPECT_LT(Vec3::Distance(cameraPosition(), bike.transform().TransformPoint(driving.framings[0].eye)), 0.3f);
}

TEST_F(CameraFixture, ADetachedCameraStaysWhereItIsUntilRetargeted) {
    Run(1);
    driving.Detach();
    const Vec3 left = cameraPosition();
    Run(2);
    EXPECT_EQ(cameraPosition(), left);
    EXPECT_GT(Vec3::Distance(bike.transform().position(), left), 20);

    driving.Retarget();
    EXPECT_FALSE(driving.detached());
    ExpectNear(OffsetFrom(bike), driving.framings[0].eye, 0.01f);

    // A vehicle that is gone leaves the camera where it was, too.
    engine::GameObject::Destroy(&bike);
    engine.Frame(1.0f / 60);
    const Vec3 before = cameraPosition();
    Run(1);
    EXPECT_EQ(cameraPosition(), before);
}

TEST_F(CameraFixture, TheCameraNeverGoesBelowTheGround) {
    struct GroundCase {
        const char* name;
        float groundHeight;
        DrivingCamera::GroundProbe probe;
        float expectedHeight;
    };
    // A ramp rising behind the vehicle, which itself stands on level ground at 0.
    const DrivingCamera::GroundProbe ramp = [this](Vec3 from) -> std::optional<float> {
        const float behind = -Vec3::Dot(from - bike.transform().position(), bike.transform().forward());
        return behind > 2 ? std::optional<float>(6) : std::optional<float>(0);
    };
    const GroundCase cases[] = {
        {"a ground height", 3, {}, 3.4f},
        {"a probe", 0, ramp, 6.4f},
        {"a probe that finds nothing", 9, [](Vec3) { return std::optional<float>(); }, 2.2f},
    };
    cruise.speed = 0;
    for (const GroundCase& c : cases) {
        SCOPED_TRACE(c.name);
        driving.groundHeight = c.groundHeight;
        driving.groundProbe = c.probe;
        driving.Retarget();
        EXPECT_NEAR(cameraPosition().y, c.expectedHeight, 1e-4f);
        Run(1);
        EXPECT_NEAR(cameraPosition().y, c.expectedHeight, 1e-3f);
    }
}

// An engine shut down with its objects still switched on must leave nothing listening for
// vehicles: the next engine of the process raises the event into a camera that is gone.
TEST(DrivingCameraLifetime, AnEngineTornDownWithTheCameraOnLeavesNoSubscriber) {
    {
        harness::Harness first{harness::EngineOnly()};
        engine::GameObject& camera = engine::World::Current().activeScene().CreateObject("DrivingCamera");
        camera.AddComponent<engine::Camera>();
        camera.AddComponent<DrivingCamera>();
        first.Step();
    }
    harness::Harness second{harness::EngineOnly()};
    engine::GameObject& bike = engine::World::Current().activeScene().CreateObject("Bike");
    bike.SetTag("Player");
    auto& controller = bike.AddComponent<vehicle::VehicleController>();
    second.Step();
    vehicle::PlayerSpawned::Raise(controller);
    SUCCEED() << "no handler of the first engine's camera was called";
}

}  // namespace
