#include "vehicle/Autopilot.h"

#include <algorithm>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "vehicle/VehicleController.h"

namespace vehicle {

void Autopilot::Start() {
    controller_ = GetComponent<VehicleController>();
    if (!line) line = engine::Handle<DrivingLine>(engine::GameObject::FindObjectOfType<DrivingLine>());
    if (!controller_ || !line) {
        engine::Log::Error("autopilot on \"", gameObject().name(), "\": ", !controller_ ? "no vehicle controller" : "no driving line",
                           " to drive with; it does nothing");
        return;
    }
    driver_ = std::make_unique<PursuitDriver>(line->points, line->speeds, line->loop, vehicle_);
    if (!driver_->usable()) {
        engine::Log::Error("autopilot: the driving line on \"", line->gameObject().name(), "\" has fewer than two points");
        driver_.reset();
        return;
    }
    lowestPoint_ = line->points.front().y;
    for (engine::Vec3 p : line->points) lowestPoint_ = std::min(lowestPoint_, p.y);
}

void Autopilot::FixedUpdate() {
    if (!driver_ || !controller_) return;
    const float dt = engine::Time::fixedDeltaTime();
    const engine::Transform& t = transform();
    VehicleState state{t.position(), t.forward(), t.up(), controller_->speed(), controller_->grounded()};
    DriveInputs in = driver_->Drive(state, dt);
    controller_->SetGas(in.gas);
    controller_->SetBrake(in.brake);
    controller_->SetSteer(in.steer);
    controller_->SetHandbrake(in.handbrake);
    controller_->SetBoost(in.boost);
    if (driver_->lapsFinished() > reportedLaps_) {
        reportedLaps_ = driver_->lapsFinished();
        char text[64];
        std::snprintf(text, sizeof text, "lap finished in %.1f s", static_cast<double>(driver_->lastLapSeconds()));
        engine::Log::Info(text);
    }
    CheckForFall(dt);
}

// Fallen: upside down or on its side for a second, or well below the line.
void Autopilot::CheckForFall(float dt) {
    const engine::Transform& t = transform();
    upsideDownFor_ = t.up().y < 0.3f ? upsideDownFor_ + dt : 0.0f;
    const bool down = upsideDownFor_ > 1.0f || t.position().y < lowestPoint_ - 5.0f;
    if (down && !fallen_) {
        ++falls_;
        const engine::Vec3 p = t.position();
        engine::Log::Warning("autopilot: the vehicle fell at (", p.x, ", ", p.y, ", ", p.z, ")");
    }
    fallen_ = down;
}

}  // namespace vehicle
