/*
 * Puts the objects a run needs into a scene: a sun, the catalog's vehicles, the rider figures, a
 * shadow and three cameras. Each function only creates and wires objects; choosing among them is
 * left to the run. The vehicles, the rider figures and the follow and driving cameras therefore
 * start inactive. Vehicles and those two cameras are handed back as pointers for the caller to
 * pass on, while the riders, the shadow and the jump camera are reached through their own
 * components.
 */
#include "scenes/GameplayRig.h"

#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/ShadowFocus.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/EnableSuperheroes.h"
#include "gameplay/JumpCamera.h"
#include "gameplay/RiderTumble.h"
#include "physics/Collision.h"
#include "physics/PhysicsWorld.h"
#include "art/RiderFigures.h"
#include "gameplay/RiderMount.h"
#include "art/ShadowBlob.h"
#include "vehicle/DrivingCamera.h"
#include "vehicle/KeyboardDriver.h"
#include "vehicle/SpawnVehicle.h"
#include "vehicle/VehicleCatalog.h"

namespace game::scenes {

using namespace art;

namespace {

// Shared by all three cameras, so distant scenery ends at the same range when the view changes.
constexpr float kFarClip = 900;
// Narrower than the default 60 degrees: from the follow camera's normal offset the bike and
// rider stand about a sixth of the screen tall.
constexpr float kFollowFieldOfView = 52;

// Casts a ray straight down, up to 200 units, and returns the height of what it meets. An empty
// result means no ground in reach, which a caller must keep apart from ground at height 0.
std::optional<float> GroundBelow(engine::Vec3 from) {
    if (auto hit = physics::PhysicsWorld::Get().Raycast(from, {0, -1, 0}, 200)) return hit->point.y;
    return std::nullopt;
}

}  // namespace

void BuildSun(engine::Scene& scene) {
    engine::GameObject& sun = scene.CreateObject("Sun");
    sun.transform().SetEulerAngles({50, -35, 0});
    sun.AddComponent<engine::Light>().intensity = 1.05f;
}

std::vector<engine::GameObject*> BuildPlayerVehicles(engine::Scene& scene) {
    std::vector<engine::GameObject*> vehicles;
    for (int index = 0; index < vehicle::VehicleCatalog::kCount; ++index) {
        engine::GameObject& bike = vehicle::SpawnVehicle(scene, index, {{0, 0.2f, 0}, 0});
        bike.SetName("Vehicle" + std::to_string(index));
        bike.AddComponent<vehicle::KeyboardDriver>();
        bike.AddComponent<engine::ShadowFocus>();  // the sun's shadow map follows the bike ridden
        // All the vehicles spawn on the same pose, so two left active would stand inside each
        // other.
        bike.SetActive(false);
        vehicles.push_back(&bike);
    }
    return vehicles;
}

void BuildRiders(engine::Scene& scene) {
    engine::GameObject& riders = scene.CreateObject("Riders");
    riders.AddComponent<RiderMount>();
    riders.AddComponent<RiderTumble>();
    auto& switcher = riders.AddComponent<EnableSuperheroes>();
    for (int index = 0; index < kRiderCount; ++index) {
        // The figures are children of "Riders" and are added in index order, so a rider's index is
        // also its place in the switcher's list. Only the figures are switched off; the parent and
        // its components stay active.
        engine::GameObject& rider = BuildRider(riders, index, FigureAnim::Riding);
        rider.SetActive(false);
        switcher.superheroes.emplace_back(&rider);
    }
}

void BuildShadow(engine::Scene& scene) { scene.CreateObject("Shadow").AddComponent<ShadowBlob>(); }

GameplayCameras BuildGameplayCameras(engine::Scene& scene) {
    GameplayCameras cameras;
    engine::GameObject& follow = scene.CreateObject("InGameCamera");
    follow.transform().SetPosition({0, 4.5f, -8.8f});
    auto& followCamera = follow.AddComponent<engine::Camera>();
    followCamera.farClipPlane = kFarClip;
    followCamera.fieldOfView = kFollowFieldOfView;
    follow.AddComponent<CameraFollow>();
    follow.SetActive(false);
    cameras.follow = &follow;

    // Renders over the follow camera (higher depth) only while it watches a jump.
    engine::GameObject& jump = scene.CreateObject("JumpCamera");
    auto& jumpCamera = jump.AddComponent<engine::Camera>();
    jumpCamera.farClipPlane = kFarClip;
    jumpCamera.depth = 1;
    // Left active and not returned, unlike the other two cameras.
    jump.AddComponent<JumpCamera>();

    engine::GameObject& driving = scene.CreateObject("DrivingCamera");
    driving.transform().SetPosition({0, 3, -7});
    driving.AddComponent<engine::Camera>().farClipPlane = kFarClip;
    // The driving camera asks for the ground height through this hook and gets an empty result
    // over a void.
    driving.AddComponent<vehicle::DrivingCamera>().groundProbe = GroundBelow;
    driving.SetActive(false);
    cameras.driving = &driving;
    return cameras;
}

}  // namespace game::scenes
