/*
 * Drives a vehicle along a line by feeding physics state to a PursuitDriver and copying its
 * answers to the controller. Start builds the driver once; each fixed step then samples the pose,
 * writes the inputs, logs a newly finished lap and checks for a fall. A null driver_ is the idle
 * state, so a failed setup turns later steps into no-ops. A fall is only counted and logged, and
 * driving carries on.
 */
#include "vehicle/Autopilot.h"

#include <algorithm>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "physics/Rigidbody.h"
#include "vehicle/VehicleBody.h"
#include "vehicle/VehicleController.h"

namespace vehicle {

// The body's pose as of the last physics step; what is drawn may be between two steps.
engine::Vec3 Autopilot::Position() const {
    if (auto* body = GetComponent<physics::Rigidbody>()) return body->position();
    return transform().position();
}

engine::Quat Autopilot::Rotation() const {
    if (auto* body = GetComponent<physics::Rigidbody>()) return body->rotation();
    return transform().rotation();
}

void Autopilot::Start() {
    controller_ = GetComponent<VehicleController>();
    // A line assigned before Start is kept; the scene search is only the fallback.
    if (!line) line = engine::Handle<DrivingLine>(engine::GameObject::FindObjectOfType<DrivingLine>());
    if (!controller_ || !line) {
        engine::Log::Error("autopilot on \"", gameObject().name(), "\": ", !controller_ ? "no vehicle controller" : "no driving line",
                           " to drive with; it does nothing");
        return;
    }
    if (!line->speeds.empty() && line->speeds.size() != line->points.size()) {
        engine::Log::Warning("autopilot: the driving line on \"", line->gameObject().name(), "\" has ", line->speeds.size(),
                             " speeds for ", line->points.size(), " points; it picks its own speeds");
    }
    driver_ = std::make_unique<PursuitDriver>(line->points, line->speeds, line->loop, vehicle_);
    if (!driver_->usable()) {
        engine::Log::Error("autopilot: the driving line on \"", line->gameObject().name(), "\" has fewer than two points");
        // Dropping the driver makes FixedUpdate return early and the lap getters report zero.
        driver_.reset();
        return;
    }
    lowestPoint_ = line->points.front().y;
    for (engine::Vec3 p : line->points) lowestPoint_ = std::min(lowestPoint_, p.y);
}

void Autopilot::FixedUpdate() {
    if (!driver_ || !controller_) return;
    const float dt = engine::Time::fixedDeltaTime();
    auto* body = GetComponent<physics::Rigidbody>();
    VehicleState state{Position(), Rotation() * engine::Vec3::Forward(), Rotation() * engine::Vec3::Up(),
                       controller_->speed(), controller_->grounded(), body ? body->velocity() : engine::Vec3{}};
    DriveInputs in = driver_->Drive(state, dt);
    controller_->SetGas(in.gas);
    controller_->SetBrake(in.brake);
    controller_->SetSteer(in.steer);
    controller_->SetHandbrake(in.handbrake);
    controller_->SetBoost(in.boost);
    // reportedLaps_ remembers the last count logged, so a lap is announced on one step only.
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
    const engine::Vec3 p = Position();
    // An up vector with y under 0.3 means a tilt beyond about 72 degrees. One step above that
    // restarts the timer, so brief rolls don't add up.
    upsideDownFor_ = (Rotation() * engine::Vec3::Up()).y < 0.3f ? upsideDownFor_ + dt : 0.0f;
    const bool down = upsideDownFor_ > 1.0f || p.y < lowestPoint_ - 5.0f;
    // Counts only the change from upright to fallen: a vehicle lying still for ten seconds adds
    // one fall, and it must recover before another can count.
    if (down && !fallen_) {
        ++falls_;
        engine::Log::Warning("autopilot: the vehicle fell at (", p.x, ", ", p.y, ", ", p.z, ")");
    }
    fallen_ = down;
}

Autopilot* HandToAutopilot(engine::GameObject& vehicle) {
    auto* body = vehicle.GetComponent<VehicleBody>();
    auto* controller = vehicle.GetComponent<VehicleController>();
    if (!body || !controller) return nullptr;
    // Checked before adding, so repeated calls return the same driver instead of stacking two that
    // write to one controller.
    if (auto* existing = vehicle.GetComponent<Autopilot>()) return existing;
    controller->isAI = true;
    return &vehicle.AddComponent<Autopilot>(body->definition());
}

}  // namespace vehicle
