#include "vehicle/VehicleBody.h"

#include "engine/GameObject.h"
#include "physics/BulletAccess.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "vehicle/PlayerSpawned.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleDynamics.h"

namespace vehicle {
namespace {

bool Touched(const DriveInputs& in) {
    return in.gas > 0 || in.brake > 0 || in.steer != 0 || in.handbrake > 0 || in.boost > VehicleController::kMinBoost;
}

}  // namespace

VehicleBody::VehicleBody(VehicleDefinition definition) : definition_(std::move(definition)) {}

// Destroyed without being disabled first (the engine shutting down, after its physics world):
// the action has no world left to leave.
VehicleBody::~VehicleBody() {
    if (dynamics_ && !(rigidbody_ && physics::BulletBody(*rigidbody_))) dynamics_->Abandon();
}

// The body taken away while the world lives on: its action leaves before the next step.
bool VehicleBody::Attach() {
    if (dynamics_ && !rigidbody_) dynamics_.reset();
    if (dynamics_) return true;
    rigidbody_ = GetComponent<physics::Rigidbody>();
    controller_ = GetComponent<VehicleController>();
    btRigidBody* body = rigidbody_ ? physics::BulletBody(*rigidbody_) : nullptr;
    if (!body) return false;
    dynamics_ = std::make_unique<VehicleDynamics>(physics::BulletWorld(physics::PhysicsWorld::Get()), *body, definition_);
    return true;
}

void VehicleBody::OnEnable() { Attach(); }

// The action leaves the Bullet world before the body can.
void VehicleBody::OnDisable() { dynamics_.reset(); }

void VehicleBody::Start() {
    if (controller_) PlayerSpawned::Raise(*controller_);
}

void VehicleBody::FixedUpdate() {
    if (!Attach() || !controller_) return;
    DriveInputs in = controller_->ReadInputs();
    if (beforeStep) beforeStep(in);
    const bool kinematic = rigidbody_->isKinematic();
    if (kinematic) in = DriveInputs{};
    if (wasKinematic_ && !kinematic) dynamics_->Reset();
    wasKinematic_ = kinematic;
    // A chassis left standing falls asleep in the physics world and would ignore the wheels'
    // forces: whatever the driver touches wakes it.
    if (!kinematic && Touched(in)) rigidbody_->WakeUp();
    dynamics_->SetInputs(in);
    controller_->ReportMotion(dynamics_->ForwardSpeed(), dynamics_->EngineRpm(), dynamics_->Grounded());
}

void VehicleBody::LateUpdate() {
    if (!dynamics_) return;
    for (std::size_t i = 0; i < wheels.size() && static_cast<int>(i) < dynamics_->WheelCount(); ++i) {
        engine::GameObject* wheel = wheels[i].get();
        if (!wheel) continue;
        WheelState s = dynamics_->Wheel(static_cast<int>(i));
        wheel->transform().SetLocalPosition(s.position);
        wheel->transform().SetLocalEulerAngles({s.spinDegrees, s.steerDegrees, 0});
    }
    if (engine::GameObject* m = model.get()) {
        // The model's origin sits at axle height under the centre of mass; the rider and bike
        // lean into the turn about it.
        m->transform().SetLocalPosition({0, -definition_.centerOfMassHeight, 0});
        m->transform().SetLocalEulerAngles({0, 0, definition_.wheels == 2 ? -dynamics_->LeanDegrees() : 0.0f});
    }
}

void VehicleBody::Respawn(engine::Vec3 position, engine::Quat rotation) {
    if (rigidbody_) {
        rigidbody_->SetPosition(position);
        rigidbody_->SetRotation(rotation);
        rigidbody_->SetVelocity({});
        rigidbody_->SetAngularVelocity({});
    } else {
        transform().SetPosition(position);
        transform().SetRotation(rotation);
    }
    if (dynamics_) dynamics_->Reset();
    if (rigidbody_) rigidbody_->WakeUp();
    if (controller_) PlayerSpawned::Raise(*controller_);
}

}  // namespace vehicle
