/*
 * Assembles a vehicle around its centre of mass: the object is placed at rest height, receives its
 * physics, control and sound components, and then has its model built and handed to the
 * VehicleBody added earlier. The overload taking an index looks up the definition and forwards to
 * the other. The `player` flag selects the name, the tag, the AI flag and two extra components.
 */
#include "vehicle/SpawnVehicle.h"

#include "engine/Scene.h"
#include "engine/audio/AudioSource.h"
#include "physics/BoxCollider.h"
#include "physics/Rigidbody.h"
#include "vehicle/EngineSound.h"
#include "vehicle/KeyboardDriver.h"
#include "vehicle/PathDigest.h"
#include "vehicle/VehicleBody.h"
#include "vehicle/VehicleCatalog.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleDynamics.h"
#include "vehicle/VehicleModel.h"

namespace vehicle {

float RestHeight(const VehicleDefinition& d) {
    // Dropped from a hand's breadth above its sag, the suspension settles it at once.
    return d.wheelRadius + d.centerOfMassHeight + 0.05f;
}

engine::GameObject& SpawnVehicle(engine::Scene& scene, int definition, SpawnPose pose, bool player) {
    return SpawnVehicle(scene, VehicleCatalog::Get(definition), pose, player);
}

engine::GameObject& SpawnVehicle(engine::Scene& scene, const VehicleDefinition& d, SpawnPose pose, bool player) {
    engine::GameObject& go = scene.CreateObject(player ? "PlayerVehicle" : d.name);
    if (player) go.SetTag("Player");
    go.transform().SetPosition(pose.ground + engine::Vec3{0, RestHeight(d), 0});
    go.transform().SetRotation(engine::Quat::Euler({0, pose.yawDegrees, 0}));

    auto& body = go.AddComponent<physics::Rigidbody>(d.mass);
    body.SetInertiaTensor(VehicleDynamics::ChassisInertia(d));
    body.SetAngularDrag(0);
    const engine::Vec3 half = VehicleDynamics::ChassisHalfExtents(d);
    // The collider takes full edge lengths, hence the doubled half extents.
    go.AddComponent<physics::BoxCollider>(half * 2.0f);
    auto& controller = go.AddComponent<VehicleController>();
    // KeyboardDriver writes no inputs while this flag is set.
    controller.isAI = !player;
    auto& vehicleBody = go.AddComponent<VehicleBody>(d);
    auto& sound = go.AddComponent<engine::AudioSource>();
    sound.clip = "engine";
    sound.loop = true;
    go.AddComponent<EngineSound>();
    if (player) {
        go.AddComponent<KeyboardDriver>();
        go.AddComponent<PathDigest>();
    }

    VehicleModel model = BuildVehicleModel(go, d);
    // The object's origin is the centre of mass, so the model is lowered by that height; its own
    // origin starts wheelRadius + 0.05 above the ground.
    model.model->transform().SetLocalPosition({0, -d.centerOfMassHeight, 0});
    vehicleBody.model = model.model;
    for (engine::GameObject* wheel : model.wheels) vehicleBody.wheels.emplace_back(wheel);
    return go;
}

}  // namespace vehicle
