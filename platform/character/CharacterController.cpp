#include "character/CharacterController.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/GameObject.h"
#include "physics/BulletAccess.h"
#include "physics/CapsuleCollider.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"

namespace character {
namespace {

using engine::Vec3;

constexpr float kTiny = 1e-5f;
constexpr int kSlideIterations = 4;

btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

// The nearest solid surface the capsule meets on its way: never itself, never a trigger, only
// the layers asked for, and only surfaces it moves into (a surface it slides along or leaves,
// such as the ground under a step, does not stop it).
class CapsuleSweep : public btCollisionWorld::ClosestConvexResultCallback {
public:
    CapsuleSweep(const btVector3& from, const btVector3& to, const btCollisionObject* self,
                 physics::LayerMask layers)
        : ClosestConvexResultCallback(from, to), self_(self), direction_((to - from).normalized()), layers_(layers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self_ && object->hasContactResponse();
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        if (normal.dot(direction_) > -1e-4f) return m_closestHitFraction;
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        const physics::Collider* collider = physics::ColliderOf(result.m_hitCollisionObject, part);
        if (collider && !(physics::LayerBit(collider->layer()) & layers_)) return m_closestHitFraction;
        result.m_hitNormalLocal = normal;
        return ClosestConvexResultCallback::addSingleResult(result, true);
    }

private:
    const btCollisionObject* self_;
    btVector3 direction_;
    physics::LayerMask layers_;
};

// The nearest solid surface straight down a ray: never the character itself, never a trigger.
class GroundRay : public btCollisionWorld::ClosestRayResultCallback {
public:
    GroundRay(const btVector3& from, const btVector3& to, const btCollisionObject* self)
        : ClosestRayResultCallback(from, to), self_(self) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self_ && object->hasContactResponse();
    }

private:
    const btCollisionObject* self_;
};

// Sums how far the capsule must move to stand clear of every solid surface it overlaps.
class Overlaps : public btCollisionWorld::ContactResultCallback {
public:
    Overlaps(const btCollisionObject* self, const btCollisionObject* probe) : self_(self), probe_(probe) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != self_ && object->hasContactResponse();
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const btScalar depth = -point.getDistance();
        if (depth <= 0) return 0;
        // The normal points from the other object towards the first one of the pair.
        const btVector3 normal = a->getCollisionObject() == probe_ ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        push += normal * depth;
        return 0;
    }

    btVector3 push{0, 0, 0};

private:
    const btCollisionObject* self_;
    const btCollisionObject* probe_;
};

}  // namespace

struct CharacterController::Sweep {
    bool hit = false;
    float fraction = 1;  // of the way asked for
    Vec3 normal{0, 1, 0};
    Vec3 end;            // the feet where the capsule stops, skinWidth short of what it hit
};

void CharacterController::OnAttached() {
    capsule_ = gameObject().GetComponent<physics::CapsuleCollider>();
    if (!capsule_) capsule_ = &gameObject().AddComponent<physics::CapsuleCollider>();
    body_ = gameObject().GetComponent<physics::Rigidbody>();
    if (!body_) body_ = &gameObject().AddComponent<physics::Rigidbody>();
    body_->SetKinematic(true);
    SetSize(radius_, height_);
}

void CharacterController::SetSize(float radius, float height) {
    radius_ = std::max(0.05f, radius);
    height_ = std::max(2 * radius_, height);
    capsule_->SetRadius(radius_);
    capsule_->SetHeight(height_);
    capsule_->SetCenter({0, height_ * 0.5f, 0});
}

CharacterController::Sweep CharacterController::Cast(Vec3 from, Vec3 to) const {
    Sweep sweep;
    sweep.end = to;
    const Vec3 delta = to - from;
    const float length = delta.Length();
    if (length < kTiny) return sweep;

    btCapsuleShape shape(radius_, height_ - 2 * radius_);
    const Vec3 centre{0, height_ * 0.5f, 0};
    btTransform start(btQuaternion::getIdentity(), ToBt(from + centre));
    btTransform end(btQuaternion::getIdentity(), ToBt(to + centre));
    CapsuleSweep result(start.getOrigin(), end.getOrigin(), physics::BulletBody(*body_), collidesWith);
    physics::BulletWorld(physics::PhysicsWorld::Get()).convexSweepTest(&shape, start, end, result);
    if (!result.hasHit()) return sweep;

    sweep.hit = true;
    sweep.fraction = result.m_closestHitFraction;
    sweep.normal = FromBt(result.m_hitNormalWorld.normalized());
    const float travel = std::max(0.0f, sweep.fraction * length - skinWidth);
    sweep.end = from + delta * (travel / length);
    return sweep;
}

// Sweeps report nothing from inside a surface, so a capsule that ended up in one (a slide
// along a slanted edge can leave it a hair inside) is first pushed back out.
Vec3 CharacterController::Depenetrate(Vec3 feet) const {
    btCapsuleShape shape(radius_, height_ - 2 * radius_);
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    btCollisionWorld& world = physics::BulletWorld(physics::PhysicsWorld::Get());
    for (int i = 0; i < kSlideIterations; ++i) {
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(feet + Vec3{0, height_ * 0.5f, 0})));
        Overlaps overlaps(physics::BulletBody(*body_), &probe);
        world.contactTest(&probe, overlaps);
        if (overlaps.push.length() < kTiny) break;
        feet = feet + FromBt(overlaps.push);
    }
    return feet;
}

bool CharacterController::WalkableGroundBelow(Vec3 feet, float within) const {
    const btVector3 from = ToBt(feet + Vec3{0, radius_, 0});
    const btVector3 to = ToBt(feet - Vec3{0, within, 0});
    GroundRay ray(from, to, physics::BulletBody(*body_));
    physics::BulletWorld(physics::PhysicsWorld::Get()).rayTest(from, to, ray);
    return ray.hasHit() && ray.m_hitNormalWorld.normalized().y() >= std::cos(slopeLimit * engine::kDegToRad);
}

// Moves along `motion`, and on every hit goes on with what is left of it along the surface.
// Moving across, walls and ground too steep to stand on count as upright walls, so sliding
// never climbs them; falling, the capsule slides off them.
Vec3 CharacterController::Slide(Vec3 feet, Vec3 motion) const {
    const float walkable = std::cos(slopeLimit * engine::kDegToRad);
    for (int i = 0; i < kSlideIterations && motion.Length() > kTiny; ++i) {
        const Sweep sweep = Cast(feet, feet + motion);
        feet = sweep.end;
        if (!sweep.hit) break;
        Vec3 normal = sweep.normal;
        if (motion.y == 0 && normal.y < walkable) normal = Vec3{normal.x, 0, normal.z}.Normalized();
        if (normal.Length() < kTiny) break;
        const Vec3 rest = motion * (1 - sweep.fraction);
        motion = rest - normal * Vec3::Dot(rest, normal);
    }
    return feet;
}

void CharacterController::Move(Vec3 motion) {
    const Vec3 start = transform().position();
    const Vec3 clear = Depenetrate(start);
    const Vec3 across{motion.x, 0, motion.z};
    const float walkable = std::cos(slopeLimit * engine::kDegToRad);
    const bool walking = grounded_ && motion.y <= 0;

    // Up: a walker lifts by a step's height before moving across, so a step is climbed rather
    // than hit; a jump rises by its own amount.
    const float stepLift = walking && across.Length() > kTiny ? stepOffset : 0.0f;
    const float rise = std::max(0.0f, motion.y);
    Vec3 feet = Cast(clear, clear + Vec3{0, stepLift + rise, 0}).end;
    const float lifted = std::max(0.0f, feet.y - clear.y);
    const float stepLifted = std::min(lifted, stepLift);

    feet = Slide(feet, across);

    // Down: back off the step's lift and fall; a walker also reaches a step further down, so
    // it follows stairs and slopes instead of running off them into the air.
    grounded_ = false;
    groundNormal_ = {0, 1, 0};
    if (motion.y <= 0) {
        const float drop = stepLifted + std::max(0.0f, -motion.y);
        const float reach = drop + (walking ? stepOffset : 0.0f);
        const Sweep down = Cast(feet, feet - Vec3{0, reach, 0});
        // Resting on the edge of a step (going up or down it) the capsule's round foot meets
        // the edge at a slant; it stands there when the edge is no higher than a step and
        // there is walkable ground a step below.
        const float edgeHeight = down.end.y + radius_ * (1 - down.normal.y);
        const bool onEdge = down.hit && walking && edgeHeight <= clear.y + stepOffset + skinWidth &&
                            WalkableGroundBelow(down.end, stepOffset + 2 * skinWidth);
        if (down.hit && (down.normal.y >= walkable || onEdge)) {
            feet = down.end;
            grounded_ = true;
            groundNormal_ = down.normal;
        } else {
            feet = Slide(feet, {0, -drop, 0});
        }
    }

    lastMotion_ = feet - start;
    transform().SetPosition(feet);
}

void CharacterController::Teleport(Vec3 position, engine::Quat rotation) {
    transform().SetPosition(position);
    transform().SetRotation(rotation);
    grounded_ = false;
    lastMotion_ = {};
    // The body jumps there too, instead of being swept across the way as a kinematic move
    // would be (through every trigger on the way).
    if (btRigidBody* body = physics::BulletBody(*body_)) {
        const btTransform pose(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBt(position));
        body->setWorldTransform(pose);
        body->setInterpolationWorldTransform(pose);
        if (body->getBroadphaseHandle()) physics::BulletWorld(physics::PhysicsWorld::Get()).updateSingleAabb(body);
    }
}

}  // namespace character
