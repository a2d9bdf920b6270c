#include "vehicle/VehicleDynamics.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "vehicle/VehicleModel.h"

namespace vehicle {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kGears = 5;
constexpr float kReverseTopSpeed = 7;    // m/s
constexpr float kSteerRate = 3.0f;       // rad/s the front wheel turns toward the input
constexpr float kAirPitchRate = 3.2f;    // rad/s the nose may turn at with air control 1
// The steepest flight lines the bike lines up with, climbing and falling (rad): steeper than a
// landing slope, and the nose would meet flat ground first.
constexpr float kMaxFlightClimb = 0.7f;
constexpr float kMaxFlightDrop = 0.5f;
constexpr float kLandingSeconds = 0.35f;
constexpr float kMinAirTimeForLanding = 0.2f;


// Wheel rays that never see their own chassis, nor trigger volumes.
class ChassisRaycaster : public btVehicleRaycaster {
public:
    ChassisRaycaster(btDynamicsWorld& world, const btRigidBody& chassis) : world_(world), chassis_(chassis) {}

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override {
        struct Callback : btCollisionWorld::ClosestRayResultCallback {
            const btCollisionObject* self;
            Callback(const btVector3& a, const btVector3& b, const btCollisionObject* s)
                : ClosestRayResultCallback(a, b), self(s) {}
            btScalar addSingleResult(btCollisionWorld::LocalRayResult& ray, bool normalInWorldSpace) override {
                if (ray.m_collisionObject == self || !ray.m_collisionObject->hasContactResponse()) return 1;
                return ClosestRayResultCallback::addSingleResult(ray, normalInWorldSpace);
            }
        } callback(from, to, &chassis_);
        // The default sub-simplex cast misses surfaces of large boxes (road pieces, the
        // ground) when the ray starts a few centimetres above them; GJK does not.
        callback.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        world_.rayTest(from, to, callback);
        if (!callback.hasHit()) return nullptr;
        result.m_hitPointInWorld = callback.m_hitPointWorld;
        result.m_hitNormalInWorld = callback.m_hitNormalWorld.normalized();
        result.m_distFraction = callback.m_closestHitFraction;
        // Static level pieces are plain collision objects, not bodies; any hit will do.
        return const_cast<btCollisionObject*>(callback.m_collisionObject);
    }

private:
    btDynamicsWorld& world_;
    const btRigidBody& chassis_;
};

float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }

float MoveToward(float current, float target, float maxStep) {
    if (current < target) return std::min(current + maxStep, target);
    return std::max(current - maxStep, target);
}

btVector3 HalfExtents(const VehicleDefinition& d) {
    float halfWidth = d.wheels == 4 ? d.track * 0.4f : 0.2f;
    return {halfWidth, 0.25f, d.wheelbase * 0.5f + 0.1f};
}

}  // namespace

VehicleDynamics::VehicleDynamics(btDynamicsWorld& world, btRigidBody& chassis, const VehicleDefinition& definition)
    : world_(world), chassis_(chassis), def_(definition) {
    raycaster_ = std::make_unique<ChassisRaycaster>(world, chassis);
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = def_.suspensionStiffness;
    tuning.m_suspensionCompression = def_.suspensionCompression;
    tuning.m_suspensionDamping = def_.suspensionDamping;
    tuning.m_maxSuspensionTravelCm = def_.suspensionTravel * 90;
    tuning.m_frictionSlip = def_.grip;
    // Enough for a landing from several metres; the suspension, not the chassis, takes it.
    tuning.m_maxSuspensionForce = def_.mass * kGravity * 10;
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, &chassis_, raycaster_.get());
    vehicle_->setCoordinateSystem(0, 1, 2);
    chassis_.setActivationState(DISABLE_DEACTIVATION);

    const btVector3 down(0, -1, 0), axle(-1, 0, 0);
    for (engine::Vec3 p : WheelPositions(def_)) {
        btVector3 connection(p.x, def_.suspensionTravel - def_.centerOfMassHeight, p.z);
        btWheelInfo& wheel =
            vehicle_->addWheel(connection, down, axle, def_.suspensionTravel, def_.wheelRadius, tuning, p.z > 0);
        // Side forces applied near the centre of mass: a four-wheeler does not roll over in
        // a hard turn, and a bike's balance is left to Balance().
        wheel.m_rollInfluence = def_.wheels == 4 ? 0.1f : 0.0f;
    }
    driveForce_.assign(static_cast<std::size_t>(vehicle_->getNumWheels()), 0);
    brakeForce_.assign(driveForce_.size(), 0);
    rpm_ = VehicleDynamics::kIdleRpm;
    world_.addAction(this);
}

VehicleDynamics::~VehicleDynamics() {
    if (!abandoned_) world_.removeAction(this);
}

std::unique_ptr<btCollisionShape> VehicleDynamics::MakeChassisShape(const VehicleDefinition& definition) {
    return std::make_unique<btBoxShape>(HalfExtents(definition));
}

engine::Vec3 VehicleDynamics::ChassisHalfExtents(const VehicleDefinition& definition) {
    const btVector3 h = HalfExtents(definition);
    return {static_cast<float>(h.x()), static_cast<float>(h.y()), static_cast<float>(h.z())};
}

engine::Vec3 VehicleDynamics::ChassisInertia(const VehicleDefinition& d) {
    // A wider, taller box than the chassis: a real bike's inertia includes its rider and
    // wheels, and a slim box would roll and pitch twitchily.
    const float a = 0.45f, b = 0.45f, c = d.wheelbase * 0.55f;
    const float k = d.mass / 3.0f;
    return {k * (b * b + c * c), k * (a * a + c * c), k * (a * a + b * b)};
}

int VehicleDynamics::WheelCount() const { return vehicle_->getNumWheels(); }

float VehicleDynamics::ForwardSpeed() const {
    btVector3 forward = chassis_.getWorldTransform().getBasis().getColumn(2);
    return static_cast<float>(chassis_.getLinearVelocity().dot(forward));
}

bool VehicleDynamics::Grounded() const {
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
        if (vehicle_->getWheelInfo(i).m_raycastInfo.m_isInContact) return true;
    }
    return false;
}

WheelState VehicleDynamics::Wheel(int index) const {
    const btWheelInfo& w = vehicle_->getWheelInfo(index);
    WheelState s;
    btVector3 centre = w.m_chassisConnectionPointCS + w.m_wheelDirectionCS * w.m_raycastInfo.m_suspensionLength;
    s.position = {static_cast<float>(centre.x()), static_cast<float>(centre.y()) + def_.centerOfMassHeight,
                  static_cast<float>(centre.z())};
    s.steerDegrees = static_cast<float>(w.m_steering) * engine::kRadToDeg;
    s.spinDegrees = std::fmod(static_cast<float>(w.m_rotation) * engine::kRadToDeg, 360.0f);
    s.inContact = w.m_raycastInfo.m_isInContact;
    s.driveForce = driveForce_[static_cast<std::size_t>(index)];
    s.brakeForce = brakeForce_[static_cast<std::size_t>(index)];
    return s;
}

float VehicleDynamics::MaxSteerDegrees(float speed) const { return SteerLimitDegrees(def_, speed); }

float VehicleDynamics::SteerLimitDegrees(const VehicleDefinition& d, float speed) {
    // The angle whose turn the tyres can hold: tan(angle) = wheelbase * lateral grip / v^2.
    const float v = std::abs(speed);
    const float lateral = d.grip * kGravity * 0.8f;
    const float gripAngle = std::atan(d.wheelbase * lateral / std::max(v * v, 1e-3f)) * engine::kRadToDeg;
    return std::clamp(gripAngle, 3.0f, d.maxSteerAngle);
}

float VehicleDynamics::TopSpeed(float boost) const {
    return def_.topSpeed * (1.0f + 0.3f * (Clamp(boost, VehicleController::kMinBoost, VehicleController::kMaxBoost) - 1));
}

void VehicleDynamics::Reset() {
    vehicle_->resetSuspension();
    steer_ = 0;
    airTime_ = 0;
    landingTimer_ = 0;
    leanDegrees_ = 0;
    rpm_ = VehicleDynamics::kIdleRpm;
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) vehicle_->getWheelInfo(i).m_rotation = 0;
}

void VehicleDynamics::updateAction(btCollisionWorld*, btScalar step) {
    const float dt = static_cast<float>(step);
    const float speed = ForwardSpeed();
    const bool grounded = Grounded();
    ApplySteering(speed, dt);
    ApplyEngineAndBrakes(speed, dt);
    if (grounded) {
        if (airTime_ >= kMinAirTimeForLanding) landingTimer_ = kLandingSeconds;
        airTime_ = 0;
        Balance(dt, true);
    } else {
        airTime_ += dt;
        AirControl(dt);
        Balance(dt, false);
    }
    if (landingTimer_ > 0) {
        AbsorbLanding();
        landingTimer_ -= dt;
    }
    BumpStop();
    ApplyDrag(speed, dt);
    vehicle_->updateVehicle(step);
    UpdateRpm(speed, dt, grounded);
}

void VehicleDynamics::ApplySteering(float speed, float dt) {
    const float target = inputs_.steer * MaxSteerDegrees(speed) * engine::kDegToRad;
    steer_ = MoveToward(steer_, target, kSteerRate * dt);
    const int steered = def_.wheels == 4 ? 2 : 1;
    for (int i = 0; i < steered; ++i) vehicle_->setSteeringValue(steer_, i);
}

void VehicleDynamics::ApplyEngineAndBrakes(float speed, float dt) {
    const int n = vehicle_->getNumWheels();
    std::fill(driveForce_.begin(), driveForce_.end(), 0.0f);
    std::fill(brakeForce_.begin(), brakeForce_.end(), 0.0f);
    const float weight = def_.mass * kGravity;

    // Which wheels the engine drives, and each one's share.
    std::vector<std::pair<int, float>> driven;
    if (n == 2) {
        driven = {{1, 1.0f}};
    } else if (def_.style == VehicleStyle::Buggy) {
        driven = {{0, 0.2f}, {1, 0.2f}, {2, 0.3f}, {3, 0.3f}};
    } else {
        driven = {{2, 0.5f}, {3, 0.5f}};
    }

    float drive = 0;
    if (inputs_.gas > 0) {
        const float top = TopSpeed(inputs_.boost);
        const float power = def_.power * 1000 * inputs_.boost;
        float force = power / std::max(std::abs(speed), 4.0f);
        // Below the force that would lift the front wheel (its torque about the rear contact
        // against the weight's), so full gas pulls away instead of looping the bike over.
        const float wheelieLimit = weight * 0.5f * def_.wheelbase / (def_.centerOfMassHeight + def_.wheelRadius) * 0.85f;
        const float cap = std::min(def_.grip * weight, wheelieLimit) * (1 + 0.3f * (inputs_.boost - 1));
        force = std::min(force, cap);
        const float taper = Clamp((top - speed) / (0.08f * top), 0, 1);
        drive = inputs_.gas * force * taper;
    }
    float brake = 0;
    if (inputs_.brake > 0) {
        if (speed > 0.8f) {
            brake = inputs_.brake * def_.brakeForce;
        } else if (inputs_.gas < 0.05f) {
            // Held at a standstill, the brake becomes reverse.
            const float taper = Clamp((kReverseTopSpeed + speed) / 1.5f, 0, 1);
            drive = -inputs_.brake * 0.35f * weight * taper;
        }
    }
    for (auto [wheel, share] : driven) driveForce_[static_cast<std::size_t>(wheel)] = drive * share;

    // Brakes: the front does most of the work; with nothing pressed the tyres roll slowly down.
    const float rolling = inputs_.gas > 0 ? 0.0f : 0.03f * weight / static_cast<float>(n);
    for (int i = 0; i < n; ++i) {
        const bool front = vehicle_->getWheelInfo(i).m_bIsFrontWheel;
        const float share = (front ? 0.6f : 0.4f) / static_cast<float>(n / 2);
        brakeForce_[static_cast<std::size_t>(i)] = brake * share + rolling;
    }
    // Handbrake: the rear wheels lock and let go sideways, so the tail swings out.
    for (int i = 0; i < n; ++i) {
        btWheelInfo& w = vehicle_->getWheelInfo(i);
        w.m_frictionSlip = def_.grip;
        if (w.m_bIsFrontWheel || inputs_.handbrake <= 0) continue;
        brakeForce_[static_cast<std::size_t>(i)] += inputs_.handbrake * def_.brakeForce * 0.5f;
        driveForce_[static_cast<std::size_t>(i)] *= 1 - inputs_.handbrake;
        w.m_frictionSlip = def_.grip * (1 - 0.45f * inputs_.handbrake);
    }
    for (int i = 0; i < n; ++i) {
        vehicle_->applyEngineForce(driveForce_[static_cast<std::size_t>(i)], i);
        // Bullet takes the brake as the largest impulse per step.
        vehicle_->setBrake(brakeForce_[static_cast<std::size_t>(i)] * dt, i);
    }
}

// Balance is a soft upright torque toward the ground's normal, not steering into the fall:
// a bike that balances by steering falls over when stopped and wobbles on bumps, while
// players expect a stunt bike to stand, start and land without thinking about it. The rider's
// lean into a turn is shown on the model only, so the wheel rays stay square to the road.
void VehicleDynamics::Balance(float dt, bool grounded) {
    const btMatrix3x3& basis = chassis_.getWorldTransform().getBasis();
    const btVector3 right = basis.getColumn(0), up = basis.getColumn(1), forward = basis.getColumn(2);
    btVector3 normal(0, 0, 0);
    if (grounded) {
        for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
            const auto& info = vehicle_->getWheelInfo(i).m_raycastInfo;
            if (info.m_isInContact) normal += info.m_contactNormalWS;
        }
    }
    if (normal.length2() < 1e-6f) normal = -world_.getGravity();
    normal.normalize();

    const btVector3 inertia = chassis_.getInvInertiaDiagLocal();
    const btVector3 omega = chassis_.getAngularVelocity();

    // Roll, about the forward axis.
    btVector3 target = normal - forward * normal.dot(forward);
    if (target.length2() > 1e-6f) {
        target.normalize();
        const float error = std::atan2(static_cast<float>(up.cross(target).dot(forward)), static_cast<float>(up.dot(target)));
        const float rate = static_cast<float>(omega.dot(forward));
        // Off its wheels (flying, or lying on its side) it rights itself hard enough to roll
        // even the buggy's wide chassis back over.
        const float wn = grounded ? (def_.wheels == 2 ? 10.0f : 4.0f) : 8.0f;
        const float rollInertia = inertia.z() > 0 ? 1.0f / static_cast<float>(inertia.z()) : 0.0f;
        const float torque = rollInertia * (wn * wn * error - 2.0f * wn * rate);
        chassis_.applyTorqueImpulse(forward * (torque * dt));
    }

    if (grounded) {
        // On one wheel (a wheelie, a landing on the rear) the pitch is eased toward the
        // ground, so the bike neither loops over backwards nor slaps down.
        int contacts = 0;
        for (int i = 0; i < vehicle_->getNumWheels(); ++i) contacts += vehicle_->getWheelInfo(i).m_raycastInfo.m_isInContact;
        if (contacts < vehicle_->getNumWheels()) {
            btVector3 pitchTarget = normal - right * normal.dot(right);
            if (pitchTarget.length2() > 1e-6f) {
                pitchTarget.normalize();
                const float error =
                    std::atan2(static_cast<float>(up.cross(pitchTarget).dot(right)), static_cast<float>(up.dot(pitchTarget)));
                const float rate = static_cast<float>(omega.dot(right));
                const float wn = 6.0f;
                const float pitchInertia = inertia.x() > 0 ? 1.0f / static_cast<float>(inertia.x()) : 0.0f;
                chassis_.applyTorqueImpulse(right * (pitchInertia * (wn * wn * error - 2.0f * wn * rate) * dt));
            }
        }
        // The rider leans as far as the turn's sideways pull asks.
        const float yawRate = static_cast<float>(omega.dot(up));
        const float lean = std::atan(ForwardSpeed() * yawRate / kGravity) * engine::kRadToDeg;
        leanDegrees_ = MoveToward(leanDegrees_, Clamp(lean, -40, 40), 120 * dt);
    } else {
        leanDegrees_ = MoveToward(leanDegrees_, 0, 60 * dt);
    }
}

// In the air the bike lines up with where it is flying, so a jump taken with the gas held
// lands on its wheels; gas tips the nose up from that line and brake down, as far and as fast
// as the vehicle's air control allows, and letting go brings it back. It stops spinning about
// its other axes.
void VehicleDynamics::AirControl(float dt) {
    const btMatrix3x3& basis = chassis_.getWorldTransform().getBasis();
    const btVector3 right = basis.getColumn(0), up = basis.getColumn(1), forward = basis.getColumn(2);
    const btVector3 inertia = chassis_.getInvInertiaDiagLocal();
    const btVector3 omega = chassis_.getAngularVelocity();

    const float pitch = std::asin(std::clamp(static_cast<float>(forward.y()), -1.0f, 1.0f));
    const float targetPitch = AirPitchTarget(inputs_.gas - inputs_.brake);
    const float authority = def_.airControl;
    const float wantRate = std::clamp((targetPitch - pitch) * 3.0f, -kAirPitchRate * authority, kAirPitchRate * authority);
    // A positive turn about the right axis dips the nose, so nose up is a negative rate.
    const float rate = static_cast<float>(omega.dot(right));
    const float pitchInertia = inertia.x() > 0 ? 1.0f / static_cast<float>(inertia.x()) : 0.0f;
    const float response = 2.5f + 2.5f * authority;
    chassis_.applyTorqueImpulse(right * (pitchInertia * (-wantRate - rate) * response * dt));

    const float yawRate = static_cast<float>(omega.dot(up));
    const float yawInertia = inertia.y() > 0 ? 1.0f / static_cast<float>(inertia.y()) : 0.0f;
    chassis_.applyTorqueImpulse(up * (-yawInertia * yawRate * 2.0f * dt));
}

float VehicleDynamics::FlightPitch(engine::Vec3 v) {
    const float across = std::sqrt(v.x * v.x + v.z * v.z);
    // Falling almost straight down there is no line to follow: level, then.
    const float weight = std::clamp((across - 2.0f) / 4.0f, 0.0f, 1.0f);
    const float angle = std::atan2(v.y, std::max(across, 1e-3f));
    return std::clamp(angle, -kMaxFlightDrop, kMaxFlightClimb) * weight;
}

float VehicleDynamics::AirPitchTarget(float input) const {
    const btVector3 v = chassis_.getLinearVelocity();
    const float flight = FlightPitch({static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())});
    const float reach = std::min(kAirPitchReach * def_.airControl, kMaxAirPitchReach);
    return flight + std::clamp(input, -1.0f, 1.0f) * reach;
}

// Just after touching down the suspension takes the fall: the body may sink but not spring
// back up off the ground, and the spin it came in with dies away.
void VehicleDynamics::AbsorbLanding() {
    btVector3 normal(0, 0, 0);
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
        const auto& info = vehicle_->getWheelInfo(i).m_raycastInfo;
        if (info.m_isInContact) normal += info.m_contactNormalWS;
    }
    if (normal.length2() < 1e-6f) return;
    normal.normalize();
    btVector3 v = chassis_.getLinearVelocity();
    const float away = static_cast<float>(v.dot(normal));
    constexpr float kAllowedRebound = 0.3f;
    if (away > kAllowedRebound) chassis_.setLinearVelocity(v - normal * (away - kAllowedRebound));
    chassis_.setAngularVelocity(chassis_.getAngularVelocity() * 0.9f);
}

// A suspension at the end of its travel stops the body sinking further, as a real fork's
// bottoming rubber does; without it a hard landing pushes the chassis into the ground.
void VehicleDynamics::BumpStop() {
    btVector3 normal(0, 0, 0);
    for (int i = 0; i < vehicle_->getNumWheels(); ++i) {
        const btWheelInfo& w = vehicle_->getWheelInfo(i);
        const float shortest = static_cast<float>(w.getSuspensionRestLength() - w.m_maxSuspensionTravelCm * 0.01f);
        if (w.m_raycastInfo.m_isInContact && w.m_raycastInfo.m_suspensionLength <= shortest + 0.01f) {
            normal += w.m_raycastInfo.m_contactNormalWS;
        }
    }
    if (normal.length2() < 1e-6f) return;
    normal.normalize();
    const btVector3 v = chassis_.getLinearVelocity();
    const float into = static_cast<float>(v.dot(normal));
    if (into < 0) chassis_.setLinearVelocity(v - normal * into);
}

void VehicleDynamics::ApplyDrag(float speed, float dt) {
    // Air drag, so coasting slows down.
    constexpr float kDrag = 0.35f;  // N per (m/s)^2
    btVector3 forward = chassis_.getWorldTransform().getBasis().getColumn(2);
    chassis_.applyCentralImpulse(forward * (-kDrag * speed * std::abs(speed) * dt));
}

void VehicleDynamics::UpdateRpm(float speed, float dt, bool grounded) {
    float target;
    if (!grounded) {
        target = VehicleDynamics::kIdleRpm + (VehicleDynamics::kMaxRpm - VehicleDynamics::kIdleRpm) * inputs_.gas;
    } else {
        const float top = TopSpeed(inputs_.boost);
        const float gearSpan = top / kGears;
        const float v = std::abs(speed);
        const int gear = std::min(kGears - 1, static_cast<int>(v / gearSpan));
        const float within = Clamp((v - static_cast<float>(gear) * gearSpan) / gearSpan, 0, 1);
        const float floor = gear == 0 ? 0.0f : 0.45f;
        target = VehicleDynamics::kIdleRpm + (VehicleDynamics::kMaxRpm - VehicleDynamics::kIdleRpm) * (floor + (1 - floor) * within);
        target = std::max(target, VehicleDynamics::kIdleRpm + 2500 * std::max(inputs_.gas, inputs_.brake) * (gear == 0));
    }
    rpm_ = MoveToward(rpm_, target, 20000 * dt);
}

}  // namespace vehicle
