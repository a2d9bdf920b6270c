#include "gameplay/JumpCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/scene3d/Camera.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/JumpCameraChoice.h"
#include "gameplay/RideWatch.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"
#include "vehicle/VehicleBody.h"
#include "vehicle/VehicleController.h"
#include "vehicle/VehicleDynamics.h"

namespace game {
namespace {

using engine::Vec3;

constexpr float kPredictEvery = 0.1f;  // s between landing predictions
constexpr float kPredictStep = 0.05f;  // s of flight per ray of the predicted path
constexpr float kAboveGround = 0.8f;   // m the camera keeps over what lies below it
constexpr float kLandingWeight = 0.3f;   // how far from the bike towards the landing it watches
constexpr float kLeadSeconds = 0.35f;    // before the flight: how far ahead of the bike it watches
constexpr float kMaxLead = 5;            // m

float SmoothStep(float t) {
    t = engine::Clamp01(t);
    return t * t * (3 - 2 * t);
}

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

std::optional<Vec3> JumpCamera::PredictLanding(Vec3 position, Vec3 velocity, Vec3 gravity,
                                               const engine::GameObject* self, float seconds) {
    physics::PhysicsWorld& world = physics::PhysicsWorld::Get();
    Vec3 from = position;
    for (float t = kPredictStep; t <= seconds + 1e-4f; t += kPredictStep) {
        const Vec3 to = position + velocity * t + gravity * (0.5f * t * t);
        const Vec3 step = to - from;
        const float length = step.Length();
        if (length > 1e-4f) {
            if (auto hit = world.Raycast(from, step * (1 / length), length)) {
                const physics::Rigidbody* body = hit->rigidbody();
                const engine::GameObject* object = body ? &body->gameObject() : &hit->gameObject();
                if (object != self) return hit->point;
            }
        }
        from = to;
    }
    return std::nullopt;
}

void JumpCamera::Start() {
    camera_ = GetComponent<engine::Camera>();
    if (camera_) camera_->SetEnabled(false);
}

bool JumpCamera::FindVehicle() {
    CameraFollow* follow = CameraFollow::instance.get();
    if (!follow || !follow->target) return false;
    vehicle_ = follow->target;
    return vehicle_->activeInHierarchy();
}

bool JumpCamera::ShouldEngage(bool climbing, float airTime) const { return climbing || airTime > kAirToEngage; }

bool JumpCamera::OnASlope(const engine::Transform& vehicle) {
    return vehicle.forward().y > std::sin(kSlopeDegrees * engine::kDegToRad);
}

void JumpCamera::LateUpdate() {
    CameraFollow* follow = CameraFollow::instance.get();
    const bool followInUse = follow && follow->gameObject().activeInHierarchy() && !follow->holdPosition;
    if (!followInUse || JumpCameraSetting::Get() == JumpCameraChoice::Overhead || !FindVehicle()) {
        if (phase_ != Phase::Idle) Release();
        return;
    }
    auto* controller = vehicle_->GetComponent<vehicle::VehicleController>();
    auto* body = vehicle_->GetComponent<vehicle::VehicleBody>();
    auto* rigidbody = vehicle_->GetComponent<physics::Rigidbody>();
    if (!controller || !body || !rigidbody) return;
    const float dt = engine::Time::deltaTime();
    // The dynamics count a bike held in the air by the game as flying: only the time since the
    // game let go of it is a flight, so a put-back that drops the bike onto its gate is none.
    const float airTime = body->dynamics() ? body->dynamics()->AirTime() : 0;
    if (rigidbody->isKinematic() || airTime < heldInAir_) heldInAir_ = airTime;
    const float flight = airTime - heldInAir_;
    if (rigidbody->isKinematic()) {
        // Held sinking after a drop into water: it stays on the splash and the bike going down.
        const RideWatch* ride = RideWatch::instance.get();
        if (phase_ != Phase::Idle && ride && ride->sinking()) {
            Track(dt, false);
            return;
        }
        // Placed by the game (a respawn, a second chance): the follow camera's framing takes it.
        if (phase_ != Phase::Idle) Release();
        return;
    }
    // The ramp-entry framing lasts until the ramp's exit trigger, which may lie well past the
    // landing: the climb itself is the bike going up the slope inside it.
    // Slow or rolling back down, no jump is coming: the follow camera watches that.
    const bool underWay = controller->speed() >= kMinSpeed;
    const bool climbing =
        follow->changeoffsetAtStartRampTrigger && controller->grounded() && underWay && OnASlope(vehicle_->transform());

    if (phase_ != Phase::Watching && ShouldEngage(climbing, flight)) {
        const bool snap = phase_ == Phase::Idle;
        Engage();
        Track(dt, snap);
        return;
    }
    if (phase_ == Phase::Idle) return;

    if (phase_ == Phase::Watching) {
        watched_ += dt;
        if (!controller->grounded()) {
            flew_ = true;
            landed_ = 0;
        } else if (flew_) {
            landed_ += dt;
        } else if (!climbing) {
            pastLip_ += dt;
        } else {
            pastLip_ = 0;
        }
        const bool stopped = controller->grounded() && !underWay;
        const bool done = (flew_ && landed_ >= kLandedToHandBack) || (!flew_ && pastLip_ >= kRampWithoutFlight) ||
                          stopped || watched_ >= kMaxSeconds;
        if (done) {
            phase_ = Phase::HandingBack;
            handBack_ = 0;
        }
    }
    Track(dt, false);
    if (phase_ == Phase::HandingBack) HandBack(dt);
}

void JumpCamera::Engage() {
    phase_ = Phase::Watching;
    watched_ = landed_ = pastLip_ = 0;
    flew_ = false;
    predictIn_ = 0;
    landing_.reset();
    if (camera_) camera_->SetEnabled(true);
}

void JumpCamera::Track(float dt, bool snap) {
    engine::Transform& bike = vehicle_->transform();
    const Vec3 at = bike.position();
    const Vec3 velocity = vehicle_->GetComponent<physics::Rigidbody>()->velocity();
    Vec3 heading = Flat(velocity);
    if (heading.Length() < 2) heading = Flat(bike.forward());
    if (heading.Length() < 1e-3f) heading = Vec3::Forward();
    heading = heading.Normalized();
    const Vec3 right{heading.z, 0, -heading.x};
    const float speed = velocity.Length();

    // The landing is worked out in flight only: on the ramp the thrown path runs into the ramp.
    const bool flying = !vehicle_->GetComponent<vehicle::VehicleController>()->grounded();
    predictIn_ -= dt;
    if (flying && predictIn_ <= 0) {
        predictIn_ = kPredictEvery;
        if (auto spot = PredictLanding(at, velocity, physics::PhysicsWorld::Get().gravity(), vehicle_.get())) {
            landing_ = spot;
        }
    }

    // Ahead of the bike, towards its landing, but never so far that the bike leaves the frame.
    Vec3 lead = landing_ ? (*landing_ - at) * kLandingWeight : heading * (speed * kLeadSeconds);
    if (lead.Length() > kMaxLead) lead = lead.Normalized() * kMaxLead;
    const Vec3 watched = at + lead;
    Vec3 desired = watched - right * (side + sidePerSpeed * speed) - heading * (back + backPerSpeed * speed);
    desired.y = std::min(at.y, watched.y) + height;
    if (auto ground = physics::PhysicsWorld::Get().Raycast(desired + Vec3::Up() * 4, {0, -1, 0}, 30)) {
        desired.y = std::max(desired.y, ground->point.y + kAboveGround);
    }
    const Vec3 aimAt = watched;
    const float t = snap ? 1 : 1 - std::exp(-response * dt);
    position_ = Vec3::Lerp(snap ? desired : position_, desired, t);
    aim_ = Vec3::Lerp(snap ? aimAt : aim_, aimAt, t);
    if (phase_ == Phase::Watching) Place(position_, aim_);
}

void JumpCamera::HandBack(float dt) {
    CameraFollow* follow = CameraFollow::instance.get();
    handBack_ += dt;
    const float t = SmoothStep(handBack_ / kHandBackSeconds);
    // The view turns towards the follow camera's own, not towards the bike: from the follow
    // camera's high framings the bike lies further below than this camera may tilt, and aiming
    // at it would leave the bike under the frame and end the glide with a cut.
    const engine::Transform& to = follow->transform();
    const Vec3 position = Vec3::Lerp(position_, to.position(), t);
    Vec3 look = Vec3::Lerp(LookFrom(position_, aim_).Normalized(), to.forward(), t);
    if (look.Length() < 1e-3f) look = to.forward();
    transform().SetPosition(position);
    transform().LookAt(position + look);
    if (handBack_ >= kHandBackSeconds) Release();
}

Vec3 JumpCamera::LookFrom(Vec3 position, Vec3 aim) const {
    Vec3 look = aim - position;
    const float level = Flat(look).Length();
    const float lowest = -std::tan(maxPitchDown * engine::kDegToRad) * level;
    if (level > 1e-3f && look.y < lowest) look.y = lowest;
    return look;
}

void JumpCamera::Place(Vec3 position, Vec3 aim) {
    transform().SetPosition(position);
    transform().LookAt(position + LookFrom(position, aim));
}

void JumpCamera::Release() {
    phase_ = Phase::Idle;
    landing_.reset();
    if (camera_) camera_->SetEnabled(false);
}

}  // namespace game
