/*
 * Assembles a run from steps that share one GameplayBuild: the world, the layouts, the vehicles,
 * then the run itself. A layout that cannot be loaded sets `failed`, which nothing here clears,
 * and the later steps then make no vehicles and no run. BuildVehicles has to come before BuildRun,
 * which passes the vehicle list to the manager.
 */
#include "scenes/GameplayRun.h"

#include "engine/Log.h"
#include "gameplay/GhostRider.h"
#include "gameplay/RideFeedback.h"
#include "gameplay/RideWatch.h"
#include "gameplay/RunTape.h"
#include "layout/LayoutFiles.h"
#include "physics/PhysicsWorld.h"
#include "scenes/GameplayRig.h"
#include "art/RiderFigures.h"
#include "gameplay/ReturnToMenu.h"
#include "scenes/GhostFigure.h"
#include "scenes/SoundManagerObject.h"

namespace game::scenes {

void BuildGameplayWorld(engine::Scene& scene) {
    MakeSoundManager(scene);
    BuildSun(scene);
    physics::PhysicsWorld::Get().SetKillHeight(kGameplayKillHeight);
}

std::optional<layout::BuiltLayout> GameplayBuild::BuildLayout(engine::Scene& scene, const std::string& file) {
    return BuildLayout(scene, layout::LayoutFiles::Load(file));
}

// Does not look at `failed` first, so a caller that wants to stop at the first bad file must test
// it between layouts.
std::optional<layout::BuiltLayout> GameplayBuild::BuildLayout(engine::Scene& scene, const layout::LoadResult& loaded) {
    if (!loaded) {
        engine::Log::Error(sceneName, ": ", loaded.error);
        failed = true;
        return std::nullopt;
    }
    return layout::LayoutBuilder::Build(*loaded.layout, scene);
}

void GameplayBuild::BuildVehicles(engine::Scene& scene) {
    if (!failed) vehicles = BuildPlayerVehicles(scene);
}

InGameManager* GameplayBuild::BuildRun(engine::Scene& scene) {
    if (failed) {
        scene.CreateObject("ReturnToMenu").AddComponent<ReturnToMenu>();
        return nullptr;
    }
    BuildRiders(scene);
    BuildShadow(scene);
    // These two hooks are set on the classes, not on an object of this scene, so they outlast it.
    RunTape::riderNameOf = [](int rider) { return std::string(art::RiderName(rider)); };
    GhostRider::buildFigure = BuildGhostFigure;
    const GameplayCameras cameras = BuildGameplayCameras(scene);
    engine::GameObject& ride = scene.CreateObject("Ride");
    ride.AddComponent<RideWatch>();
    RideFeedback::AddTo(ride);
    auto& manager = scene.CreateObject("InGameManager").AddComponent<InGameManager>();
    // Keeps the catalog order, so a vehicle's index is also its place in inGameCars.
    for (engine::GameObject* vehicle : vehicles) manager.inGameCars.emplace_back(vehicle);
    manager.inGameCamera = cameras.follow;
    manager.drivingCamera = cameras.driving;
    return &manager;
}

}  // namespace game::scenes
