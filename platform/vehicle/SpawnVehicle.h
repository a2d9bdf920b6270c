// Builds a whole vehicle object for a scene builder: the chassis body and collider, the
// controller, the dynamics, the engine sound, the model with its "RiderSeat", and for the
// player's vehicle the tag "Player", the keyboard/gamepad driver and the path digest.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace engine {
class Scene;
}

namespace vehicle {

struct VehicleDefinition;

struct SpawnPose {
    engine::Vec3 ground;   // the road point under the vehicle's centre
    float yawDegrees = 0;  // 0 faces +z
};

// `definition` indexes the catalog (0..14; others log an error and give the default vehicle).
engine::GameObject& SpawnVehicle(engine::Scene& scene, int definition, SpawnPose pose, bool player = true);
engine::GameObject& SpawnVehicle(engine::Scene& scene, const VehicleDefinition& definition, SpawnPose pose,
                                 bool player = true);

// How high above the road the centre of mass rests, for placing a vehicle by hand.
float RestHeight(const VehicleDefinition& definition);

}  // namespace vehicle
