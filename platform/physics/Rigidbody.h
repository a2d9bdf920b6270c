// A body the physics world moves. A dynamic body is pushed by gravity, forces and contacts and
// writes its pose into its object's transform after every physics step; a kinematic body
// follows its object's transform and pushes dynamic bodies out of its way. Moving the
// transform of a dynamic body places the body there (its velocity stays).
// Values that are not finite are refused with one error line and change nothing. Switched
// off, the body leaves the simulation and its colliders stay where they are, as static ones.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Math.h"

class btRigidBody;
class btVector3;

namespace physics {

class PhysicsWorld;
class Rigidbody;
btRigidBody* BulletBody(Rigidbody& rigidbody);

namespace detail {
struct WorldState;
struct BodyEntry;
}

enum class ForceMode {
    Force,           // mass * distance / time^2, applied over the next step
    Acceleration,    // distance / time^2, whatever the mass
    Impulse,         // mass * distance / time, at once
    VelocityChange,  // distance / time, at once, whatever the mass
};

// Axes the body may not move along or turn about (world axes).
enum Constraints : std::uint32_t {
    kConstraintsNone = 0,
    kFreezePositionX = 1u << 1,
    kFreezePositionY = 1u << 2,
    kFreezePositionZ = 1u << 3,
    kFreezeRotationX = 1u << 4,
    kFreezeRotationY = 1u << 5,
    kFreezeRotationZ = 1u << 6,
    kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
    kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
    kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public engine::Component {
public:
    explicit Rigidbody(float mass = 1.0f);
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float mass);  // > 0
    bool isKinematic() const { return isKinematic_; }
    // Switching either way keeps the pose and stops the body.
    void SetKinematic(bool kinematic);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool use);
    // Velocity damping per second, 0 for none.
    float drag() const { return drag_; }
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    std::uint32_t constraints() const { return constraints_; }
    void SetConstraints(std::uint32_t constraints);
    // Centre of mass in the object's local space (the object's origin by default).
    engine::Vec3 centerOfMass() const { return centerOfMass_; }
    void SetCenterOfMass(engine::Vec3 local);
    // Diagonal inertia about the centre of mass; zero means worked out from the colliders.
    engine::Vec3 inertiaTensor() const { return inertia_; }
    void SetInertiaTensor(engine::Vec3 inertia);
    // Whether what is drawn between physics steps is interpolated between the last two poses.
    bool interpolate() const { return interpolate_; }
    void SetInterpolate(bool interpolate) { interpolate_ = interpolate; }

    engine::Vec3 velocity() const;
    void SetVelocity(engine::Vec3 velocity);
    engine::Vec3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(engine::Vec3 radiansPerSecond);
    // The velocity of a world point moving with the body.
    engine::Vec3 GetPointVelocity(engine::Vec3 worldPoint) const;

    void AddForce(engine::Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(engine::Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(engine::Vec3 force, engine::Vec3 worldPoint, ForceMode mode = ForceMode::Force);

    // The body's pose as of the last physics step (the transform may show an interpolated one).
    engine::Vec3 position() const;
    engine::Quat rotation() const;
    // Places the object; the body follows at the next step, keeping its velocity.
    void SetPosition(engine::Vec3 position);
    void SetRotation(engine::Quat rotation);

    bool IsSleeping() const;
    void WakeUp();
    // Below the world's kill height: stopped and reported, until placed again.
    bool fellOutOfWorld() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend struct detail::WorldState;
    friend btRigidBody* BulletBody(Rigidbody& rigidbody);

    bool Accept(engine::Vec3 v, const char* what) const;
    btVector3 LinearFactor() const;
    btVector3 AngularFactor() const;
    void BodyChanged();

    detail::BodyEntry* entry_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    float mass_;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool isKinematic_ = false;
    bool useGravity_ = true;
    bool interpolate_ = true;
    std::uint32_t constraints_ = kConstraintsNone;
    engine::Vec3 centerOfMass_;
    engine::Vec3 inertia_;
    engine::Vec3 pendingVelocity_;
    engine::Vec3 pendingAngularVelocity_;
};

}  // namespace physics
