// The look of a vehicle, built from the renderer's primitive shapes under a child "Model" of
// the vehicle object: wheels, frame, tank, seat, handlebars and the style's own parts, and a
// child "RiderSeat" of the model where the game sits a rider figure.
//
// The model's origin is the centre between the axles at axle height; +z is forward. The
// caller places the model under the vehicle's centre of mass.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "vehicle/VehicleDefinition.h"

namespace vehicle {

struct VehicleModel {
    engine::GameObject* model = nullptr;
    engine::GameObject* riderSeat = nullptr;
    // One pivot per wheel, front wheels first (front, then rear for a bike; front left, front
    // right, rear left, rear right for four). The dynamics moves them with the suspension and
    // turns them; their children hold the shapes.
    std::vector<engine::GameObject*> wheels;
};

VehicleModel BuildVehicleModel(engine::GameObject& vehicle, const VehicleDefinition& definition);

// Where each wheel sits at rest in the vehicle's space, in the order of VehicleModel::wheels.
std::vector<engine::Vec3> WheelPositions(const VehicleDefinition& definition);

}  // namespace vehicle
