#include "scenes/GhostFigure.h"

#include "art/RiderFigures.h"
#include "engine/scene3d/MeshRenderer.h"
#include "vehicle/VehicleCatalog.h"
#include "vehicle/VehicleModel.h"

namespace game::scenes {

namespace {
constexpr float kWash = 0.55f;  // how far each shape's colour goes towards the tint
}

engine::GameObject& BuildGhostFigure(engine::Scene& scene, int vehicle, int rider, engine::Color tint) {
    engine::GameObject& ghost = scene.CreateObject("Ghost");
    const vehicle::VehicleDefinition& definition = vehicle::VehicleCatalog::Get(vehicle);
    const vehicle::VehicleModel model = vehicle::BuildVehicleModel(ghost, definition);
    // The ghost's origin is the run's centre of mass, as the vehicle's is.
    model.model->transform().SetLocalPosition({0, -definition.centerOfMassHeight, 0});
    if (model.riderSeat) art::BuildRider(*model.riderSeat, rider, art::FigureAnim::Riding);
    for (engine::MeshRenderer* shape : ghost.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        const engine::Color c = shape->color;
        shape->color = {c.r + (tint.r - c.r) * kWash, c.g + (tint.g - c.g) * kWash, c.b + (tint.b - c.b) * kWash, tint.a};
    }
    return ghost;
}

}  // namespace game::scenes
