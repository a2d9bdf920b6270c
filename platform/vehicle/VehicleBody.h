// Puts a vehicle's dynamics on its object: the Rigidbody's Bullet body becomes the chassis,
// the controller's inputs go to the dynamics every fixed step and its speed, engine speed and
// ground contact come back, and the model's wheels turn, steer and ride the suspension.
// While the body is kinematic (the game placing the vehicle) the dynamics rests.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleDefinition.h"

namespace physics {
class Rigidbody;
}

namespace vehicle {

class VehicleController;
class VehicleDynamics;

class VehicleBody : public engine::Component {
public:
    explicit VehicleBody(VehicleDefinition definition);
    ~VehicleBody() override;

    const VehicleDefinition& definition() const { return definition_; }
    // Null while the object is inactive.
    VehicleDynamics* dynamics() const { return dynamics_.get(); }

    // Puts the vehicle at rest at a pose (its centre of mass there) and announces it again
    // as spawned.
    void Respawn(engine::Vec3 position, engine::Quat rotation);

    // Called each fixed step with the inputs read from the controller, before the body's held
    // (kinematic) state is read: a recorder sees what the step is given, a replay puts in its own
    // and may hold or let go of the body. Empty: the controller's inputs as they are.
    std::function<void(DriveInputs& inputs)> beforeStep;

    // The model's parts the dynamics moves (set by SpawnVehicle).
    engine::Handle<engine::GameObject> model;
    std::vector<engine::Handle<engine::GameObject>> wheels;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    bool Attach();

    VehicleDefinition definition_;
    std::unique_ptr<VehicleDynamics> dynamics_;
    engine::Handle<physics::Rigidbody> rigidbody_;
    VehicleController* controller_ = nullptr;
    bool wasKinematic_ = false;
};

}  // namespace vehicle
