// The reference driver on a vehicle: it follows a DrivingLine through the vehicle's
// controller, writing only what a player's controls write (gas, brake, steer, handbrake,
// boost), and reports each lap it finishes ("lap finished in 52.3 s") and any fall.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "vehicle/DrivingLine.h"
#include "vehicle/PursuitDriver.h"
#include "vehicle/VehicleDefinition.h"

namespace vehicle {

class VehicleController;

class Autopilot : public engine::Component {
public:
    explicit Autopilot(VehicleDefinition vehicle = {}) : vehicle_(std::move(vehicle)) {}

    // The line to follow; unset, the first DrivingLine of the loaded scenes when it starts.
    engine::Handle<DrivingLine> line;

    int lapsFinished() const { return driver_ ? driver_->lapsFinished() : 0; }
    float lastLapSeconds() const { return driver_ ? driver_->lastLapSeconds() : 0; }
    bool reachedEnd() const { return driver_ && driver_->reachedEnd(); }
    int falls() const { return falls_; }

protected:
    void Start() override;
    void FixedUpdate() override;

private:
    void CheckForFall(float dt);
    engine::Vec3 Position() const;
    engine::Quat Rotation() const;

    VehicleDefinition vehicle_;
    std::unique_ptr<PursuitDriver> driver_;
    VehicleController* controller_ = nullptr;
    float lowestPoint_ = 0;
    float upsideDownFor_ = 0;
    bool fallen_ = false;
    int falls_ = 0;
    int reportedLaps_ = 0;
};

// Hands a vehicle (one with a VehicleBody) to a new Autopilot and marks it as driven by the
// game, so the on-screen controls leave it alone; returns null for any other object.
Autopilot* HandToAutopilot(engine::GameObject& vehicle);

}  // namespace vehicle
