/*
 * Holds a body's settings and passes its motion on to Bullet. Values such as mass, drag and
 * constraints are checked and stored here, and reach the btRigidBody when WorldState::RebuildBody
 * copies them over. Velocities, forces and torques go to the btRigidBody directly. `entry_` links
 * the two sides: while it is null, velocities wait in the pending fields, which AddBody uses when
 * it creates the body. Poses come from the entry once the body has been built, and from the
 * transform before that.
 */
#include "physics/Rigidbody.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "physics/PhysicsEntries.h"
#include "physics/PhysicsWorld.h"

namespace physics {
namespace {

// Null unless the body is in Bullet's world right now, so callers treat a missing entry, a
// switched-off body and one waiting to be rebuilt the same way.
btRigidBody* Simulated(detail::BodyEntry* entry) { return entry && entry->inWorld ? entry->body.get() : nullptr; }

}  // namespace

Rigidbody::Rigidbody(float mass) : mass_(mass) {
    if (!std::isfinite(mass) || mass <= 0) {
        engine::Log::Error("Rigidbody: ignored a mass of ", mass, " (it must be above 0)");
        mass_ = 1.0f;
    }
}

// WorldState's destructor clears both pointers, so a component that outlives the world does not
// call into it here.
Rigidbody::~Rigidbody() {
    if (entry_ && world_) world_->Forget(*this);
}

// Setters call this before they touch their state, so a refused vector leaves the old value in
// place. `what` names the value in the error line.
bool Rigidbody::Accept(engine::Vec3 v, const char* what) const {
    if (detail::Finite(v)) return true;
    engine::Log::Error("Rigidbody '", gameObject().name(), "': ignored a ", what, " that is not a number");
    return false;
}

void Rigidbody::BodyChanged() {
    if (world_) world_->Changed(*this);
}

void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0) {
        engine::Log::Error("Rigidbody '", gameObject().name(), "': ignored a mass of ", mass, " (it must be above 0)");
        return;
    }
    mass_ = mass;
    BodyChanged();
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (kinematic == isKinematic_) return;
    isKinematic_ = kinematic;
    if (entry_ && entry_->inWorld) {
        const detail::Pose now{transform().position(), transform().rotation()};
        if (!(now == entry_->written)) {
            // Placed by the game since the last step: that is where the body goes.
            entry_->previous = entry_->current = entry_->written = now;
        } else {
            // The transform may show an interpolated pose: both take the body's real one.
            entry_->previous = entry_->current;
            transform().SetRotation(entry_->current.rotation);
            transform().SetPosition(entry_->current.position);
            // Read back instead of copied from `current`: under a parent the transform may return
            // slightly different values than were set, and the next comparison with `written`
            // would take that for a move.
            entry_->written = {transform().position(), transform().rotation()};
        }
        // RebuildBody parks a body whose `fellOut` is set, so without this the switched body would
        // stay out of action.
        entry_->fellOut = false;
        entry_->body->setLinearVelocity(btVector3(0, 0, 0));
        entry_->body->setAngularVelocity(btVector3(0, 0, 0));
    }
    BodyChanged();
}

void Rigidbody::SetUseGravity(bool use) {
    if (use == useGravity_) return;
    useGravity_ = use;
    BodyChanged();
}

void Rigidbody::SetDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0) {
        engine::Log::Error("Rigidbody '", gameObject().name(), "': ignored a drag of ", drag);
        return;
    }
    drag_ = drag;
    BodyChanged();
}

void Rigidbody::SetAngularDrag(float drag) {
    if (!std::isfinite(drag) || drag < 0) {
        engine::Log::Error("Rigidbody '", gameObject().name(), "': ignored an angular drag of ", drag);
        return;
    }
    angularDrag_ = drag;
    BodyChanged();
}

void Rigidbody::SetConstraints(std::uint32_t constraints) {
    // Bits outside the six axes are dropped: 3 is stored as 2, which is kFreezePositionX alone.
    constraints_ = constraints & kFreezeAll;
    if (entry_) {
        // Bullet's factors only filter forces; a velocity already set would keep moving.
        btRigidBody& body = *entry_->body;
        body.setLinearVelocity(body.getLinearVelocity() * LinearFactor());
        body.setAngularVelocity(body.getAngularVelocity() * AngularFactor());
    }
    BodyChanged();
}

// One factor per world axis, 0 when frozen and 1 when free. With kFreezePositionY it gives (1, 0,
// 1), so a velocity of (3, 4, 5) becomes (3, 0, 5).
btVector3 Rigidbody::LinearFactor() const {
    const std::uint32_t k = constraints_;
    return {k & kFreezePositionX ? 0.0f : 1.0f, k & kFreezePositionY ? 0.0f : 1.0f, k & kFreezePositionZ ? 0.0f : 1.0f};
}

btVector3 Rigidbody::AngularFactor() const {
    const std::uint32_t k = constraints_;
    return {k & kFreezeRotationX ? 0.0f : 1.0f, k & kFreezeRotationY ? 0.0f : 1.0f, k & kFreezeRotationZ ? 0.0f : 1.0f};
}

void Rigidbody::SetCenterOfMass(engine::Vec3 local) {
    if (!Accept(local, "centre of mass")) return;
    centerOfMass_ = local;
    BodyChanged();
}

void Rigidbody::SetInertiaTensor(engine::Vec3 inertia) {
    if (!Accept(inertia, "inertia") || inertia.x < 0 || inertia.y < 0 || inertia.z < 0) return;
    inertia_ = inertia;
    BodyChanged();
}

engine::Vec3 Rigidbody::velocity() const {
    return entry_ ? detail::FromBt(entry_->body->getLinearVelocity()) : pendingVelocity_;
}

void Rigidbody::SetVelocity(engine::Vec3 velocity) {
    if (!Accept(velocity, "velocity")) return;
    if (isKinematic_) return;
    // Frozen axes are filtered out before storing, so the value is the same whether it goes to
    // Bullet now or waits for AddBody.
    pendingVelocity_ = detail::FromBt(detail::ToBt(velocity) * LinearFactor());
    if (!entry_) return;
    entry_->body->setLinearVelocity(detail::ToBt(pendingVelocity_));
    // Bullet does not move a sleeping body whatever its velocity, so the new one would have no
    // effect without this.
    WakeUp();
}

engine::Vec3 Rigidbody::angularVelocity() const {
    return entry_ ? detail::FromBt(entry_->body->getAngularVelocity()) : pendingAngularVelocity_;
}

void Rigidbody::SetAngularVelocity(engine::Vec3 radiansPerSecond) {
    if (!Accept(radiansPerSecond, "angular velocity")) return;
    if (isKinematic_) return;
    pendingAngularVelocity_ = detail::FromBt(detail::ToBt(radiansPerSecond) * AngularFactor());
    if (!entry_) return;
    entry_->body->setAngularVelocity(detail::ToBt(pendingAngularVelocity_));
    WakeUp();
}

engine::Vec3 Rigidbody::GetPointVelocity(engine::Vec3 worldPoint) const {
    if (!Accept(worldPoint, "point")) return {};
    if (!entry_) return pendingVelocity_;
    const btRigidBody& body = *entry_->body;
    // Bullet takes the offset from the centre of mass in world axes and returns v + w x offset.
    // With v = (1, 0, 0), w = (0, 0, 2) and an offset of (1, 0, 0) that is (1, 2, 0).
    return detail::FromBt(body.getVelocityInLocalPoint(detail::ToBt(worldPoint) - body.getCenterOfMassPosition()));
}

void Rigidbody::AddForce(engine::Vec3 force, ForceMode mode) {
    if (!Accept(force, "force")) return;
    btRigidBody* body = Simulated(entry_);
    // Dropped, not queued: a force given while the body is outside the world does not act later.
    if (!body || isKinematic_ || entry_->fellOut) return;
    const btVector3 f = detail::ToBt(force);
    switch (mode) {
        case ForceMode::Force: body->applyCentralForce(f); break;
        // Bullet divides a force by the mass, so multiplying first cancels it: an acceleration of
        // 3 on a mass of 2 goes in as 6 and comes out as 3.
        case ForceMode::Acceleration: body->applyCentralForce(f * mass_); break;
        case ForceMode::Impulse: body->applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: body->applyCentralImpulse(f * mass_); break;
    }
    body->activate(true);
}

void Rigidbody::AddTorque(engine::Vec3 torque, ForceMode mode) {
    if (!Accept(torque, "torque")) return;
    btRigidBody* body = Simulated(entry_);
    if (!body || isKinematic_ || entry_->fellOut) return;
    const btVector3 t = detail::ToBt(torque);
    // Acceleration and velocity change go through the inertia, so they ignore the body's size.
    const btMatrix3x3& inertia = body->getInvInertiaTensorWorld();
    switch (mode) {
        case ForceMode::Force: body->applyTorque(t); break;
        // Inverting Bullet's inverse tensor gives the world inertia. With an inertia of 2, an
        // angular acceleration of 3 goes in as a torque of 6.
        case ForceMode::Acceleration: body->applyTorque(inertia.inverse() * t); break;
        case ForceMode::Impulse: body->applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: body->applyTorqueImpulse(inertia.inverse() * t); break;
    }
    body->activate(true);
}

void Rigidbody::AddForceAtPosition(engine::Vec3 force, engine::Vec3 worldPoint, ForceMode mode) {
    if (!Accept(force, "force") || !Accept(worldPoint, "point")) return;
    btRigidBody* body = Simulated(entry_);
    if (!body || isKinematic_ || entry_->fellOut) return;
    const btVector3 f = detail::ToBt(force);
    // The lever arm runs from the centre of mass, not the object's origin; a push with a zero arm
    // causes no spin.
    const btVector3 rel = detail::ToBt(worldPoint) - body->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: body->applyForce(f, rel); break;
        case ForceMode::Acceleration: body->applyForce(f * mass_, rel); break;
        case ForceMode::Impulse: body->applyImpulse(f, rel); break;
        case ForceMode::VelocityChange: body->applyImpulse(f * mass_, rel); break;
    }
    body->activate(true);
}

// `current` is first filled by RebuildBody, which sets `simulatedBefore`; until then the transform
// is the only valid source.
engine::Vec3 Rigidbody::position() const {
    return entry_ && entry_->simulatedBefore ? entry_->current.position : transform().position();
}

engine::Quat Rigidbody::rotation() const {
    return entry_ && entry_->simulatedBefore ? entry_->current.rotation : transform().rotation();
}

void Rigidbody::SetPosition(engine::Vec3 position) {
    if (!Accept(position, "position")) return;
    transform().SetPosition(position);
    // RebuildBody places a moving body from `current`, so a rebuild before the next step would
    // otherwise put it back. `written` stays as it was, which lets SetKinematic see that the
    // object was moved.
    if (entry_ && entry_->simulatedBefore) entry_->current.position = transform().position();
}

void Rigidbody::SetRotation(engine::Quat rotation) {
    if (!detail::Finite(rotation)) {
        engine::Log::Error("Rigidbody '", gameObject().name(), "': ignored a rotation that is not a number");
        return;
    }
    transform().SetRotation(rotation);
    if (entry_ && entry_->simulatedBefore) entry_->current.rotation = transform().rotation();
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* body = Simulated(entry_);
    // A body parked after falling out has another activation state and does not count as sleeping.
    return body && !isKinematic_ && body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::WakeUp() {
    if (btRigidBody* body = Simulated(entry_); body && !isKinematic_ && !entry_->fellOut) body->activate(true);
}

bool Rigidbody::fellOutOfWorld() const { return entry_ && entry_->fellOut; }

void Rigidbody::OnEnable() {
    world_ = &PhysicsWorld::Get();
    world_->Add(*this);
}

// `world_` stays set, so OnDestroy can still have the world forget this body.
void Rigidbody::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Rigidbody::OnDestroy() {
    if (world_) world_->Forget(*this);
}

}  // namespace physics
