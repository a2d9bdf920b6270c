// Ray casts, sphere casts and overlap tests against the colliders in the simulation.
#include <algorithm>
#include <cmath>
#include <map>

#include "engine/Log.h"
#include "physics/Collider.h"
#include "physics/PhysicsWorld.h"
#include "physics/WorldState.h"

namespace physics {
namespace {

// Bullet loses precision on rays of astronomical length; no level is longer than this.
constexpr float kLongestQuery = 10000.0f;

// The caller's choices that every hit is judged by. MayHit weeds out whole objects early, and
// Accept has the final word on the one collider that was hit.
struct QueryFilter {
    LayerMask mask;
    QueryTriggers triggers;

    bool Accept(const detail::ColliderEntry* c) const {
        // `c` is null when ResolveCollider found no entry, so the callbacks can pass its result
        // straight in.
        if (!c || !c->live) return false;
        if (c->trigger && triggers == QueryTriggers::Ignore) return false;
        return (c->layerBit & mask) != 0;
    }
    // Whether any part of the object may be hit (the exact part is checked on the hit).
    bool MayHit(const btCollisionObject* object) const {
        const auto* user = static_cast<const detail::BulletUser*>(object->getUserPointer());
        if (!user) return false;
        // For a body only the union of its parts' layers is tested. With parts on layers 1 and 3
        // and a mask of layer 3 alone, the body passes here and a hit on its layer 1 part is
        // refused later by Accept.
        if (user->kind == detail::BulletUser::Kind::Body) {
            return (static_cast<const detail::BodyEntry*>(user)->layers & mask) != 0;
        }
        return Accept(static_cast<const detail::ColliderEntry*>(user));
    }
};

// Bullet reports a compound's child index in m_triangleIndex. Without shape info the result is -1,
// which ResolveCollider takes as a body's first part.
int PartOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Keeps the nearest accepted hit of a ray. `normal` is set together with `hit`, so read it only
// when `hit` is not null.
class NearestRay : public btCollisionWorld::RayResultCallback {
public:
    explicit NearestRay(QueryFilter filter) : filter_(filter) {}
    // Replaces Bullet's own group and mask test instead of adding to it, so the query's filter
    // alone decides.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.MayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        detail::ColliderEntry* c = detail::ResolveCollider(r.m_collisionObject, PartOf(r.m_localShapeInfo));
        // A refused hit leaves the closest fraction as it was, so an ignored trigger or layer does
        // not hide what lies behind it. Equal fractions pass, so the later of two ties wins.
        if (!filter_.Accept(c) || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        // Bullet reads this fraction to skip whatever lies farther along the ray.
        m_closestHitFraction = r.m_hitFraction;
        m_collisionObject = r.m_collisionObject;
        hit = c;
        // A normal in the object's own space is a direction, so it needs the rotation but not the
        // position.
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }

    detail::ColliderEntry* hit = nullptr;
    btVector3 normal;

private:
    QueryFilter filter_;
};

// The same nearest-hit rule for a swept shape. It also keeps the contact point, which cannot be
// worked out from the fraction alone as it can for a ray.
class NearestSweep : public btCollisionWorld::ConvexResultCallback {
public:
    explicit NearestSweep(QueryFilter filter) : filter_(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.MayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        detail::ColliderEntry* c = detail::ResolveCollider(r.m_hitCollisionObject, PartOf(r.m_localShapeInfo));
        if (!filter_.Accept(c) || r.m_hitFraction > m_closestHitFraction) return m_closestHitFraction;
        m_closestHitFraction = r.m_hitFraction;
        hit = c;
        // Taken as a world position despite its name, as Bullet's own ClosestConvexResultCallback
        // does. Only the normal may need rotating.
        point = r.m_hitPointLocal;
        normal = normalInWorldSpace ? r.m_hitNormalLocal
                                    : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        return r.m_hitFraction;
    }

    detail::ColliderEntry* hit = nullptr;
    btVector3 point, normal;

private:
    QueryFilter filter_;
};

// Gathers the colliders that touch a probe object. The probe must have no user pointer; MayHit
// turns away other objects without one, so the two sides cannot be confused.
class Overlaps : public btCollisionWorld::ContactResultCallback {
public:
    explicit Overlaps(QueryFilter filter) : filter_(filter) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_.MayHit(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet can report points where the shapes are still apart. A distance of 0 is touching
        // and counts as an overlap.
        if (cp.getDistance() > 0) return 0;
        // The probe is the one without a user pointer.
        const bool probeIsA = a->getCollisionObject()->getUserPointer() == nullptr;
        const btCollisionObject* other = probeIsA ? b->getCollisionObject() : a->getCollisionObject();
        // A compound's part index is carried by its wrapper, not the manifold point.
        const int part = probeIsA ? indexB : indexA;
        detail::ColliderEntry* c = detail::ResolveCollider(other, part);
        // One collider can yield several contact points. The id key keeps it to one entry, since
        // emplace leaves an existing key alone.
        if (filter_.Accept(c)) found.emplace(c->id, c);
        return 0;
    }

    std::map<std::uint64_t, detail::ColliderEntry*> found;

private:
    QueryFilter filter_;
};

// Logs input that is not a number, but returns false silently for a zero direction, which cannot
// be normalized, or for a distance of 0 or less.
bool UsableDirection(engine::Vec3 origin, engine::Vec3 direction, float maxDistance, const char* query) {
    // The distance is tested for NaN only, because infinity is the default and is capped by the
    // caller.
    if (!detail::Finite(origin) || !detail::Finite(direction) || std::isnan(maxDistance)) {
        engine::Log::Error("PhysicsWorld::", query, ": ignored a ray that is not a number");
        return false;
    }
    return direction.Length() > 0 && maxDistance > 0;
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(engine::Vec3 origin, engine::Vec3 direction, float maxDistance,
                                                LayerMask layerMask, QueryTriggers triggers) {
    if (!UsableDirection(origin, direction, maxDistance, "Raycast")) return std::nullopt;
    // Flush runs without SyncFromTransforms, so an object moved since the last step is still hit
    // at its old pose unless SyncTransforms was called.
    state_->Flush();
    // An infinite distance has to be cut to a finite one before it is multiplied into the end
    // point.
    const float length = std::min(maxDistance, kLongestQuery);
    const btVector3 from = detail::ToBt(origin);
    const btVector3 to = detail::ToBt(origin + direction.Normalized() * length);
    NearestRay result(QueryFilter{layerMask, triggers});
    state_->world.rayTest(from, to, result);
    if (!result.hit) return std::nullopt;
    RaycastHit hit;
    hit.point = detail::FromBt(from.lerp(to, result.m_closestHitFraction));
    hit.normal = detail::FromBt(result.normal.normalized());
    // The fraction is of the capped length, not of maxDistance: with the default infinite
    // distance, a fraction of 0.25 means 2500.
    hit.distance = result.m_closestHitFraction * length;
    hit.collider = result.hit->collider;
    return hit;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(engine::Vec3 origin, float radius, engine::Vec3 direction,
                                                   float maxDistance, LayerMask layerMask, QueryTriggers triggers) {
    if (!UsableDirection(origin, direction, maxDistance, "SphereCast")) return std::nullopt;
    // Written as a negated comparison so that NaN is refused too.
    if (!(radius > 0) || !std::isfinite(radius)) {
        engine::Log::Error("PhysicsWorld::SphereCast: the radius must be a positive number, not ", radius);
        return std::nullopt;
    }
    state_->Flush();
    const float length = std::min(maxDistance, kLongestQuery);
    btSphereShape sphere(radius);
    btTransform from(btQuaternion::getIdentity(), detail::ToBt(origin));
    btTransform to(btQuaternion::getIdentity(), detail::ToBt(origin + direction.Normalized() * length));
    NearestSweep result(QueryFilter{layerMask, triggers});
    state_->world.convexSweepTest(&sphere, from, to, result);
    if (!result.hit) return std::nullopt;
    RaycastHit hit;
    // This is where the surfaces meet, while `distance` is the centre's travel. A sphere of radius
    // 0.5 cast straight down at a floor 3 below travels about 2.5, yet the point lies on the
    // floor.
    hit.point = detail::FromBt(result.point);
    hit.normal = detail::FromBt(result.normal.normalized());
    hit.distance = result.m_closestHitFraction * length;
    hit.collider = result.hit->collider;
    return hit;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(engine::Vec3 center, float radius, LayerMask layerMask,
                                                   QueryTriggers triggers) {
    if (!detail::Finite(center) || !(radius > 0) || !std::isfinite(radius)) {
        engine::Log::Error("PhysicsWorld::OverlapSphere: ignored a sphere that is not a positive size at a real place");
        return {};
    }
    state_->Flush();
    btSphereShape sphere(radius);
    // The probe is never added to the world and does not own its shape, so both can live on the
    // stack for this one call.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), detail::ToBt(center)));
    Overlaps result(QueryFilter{layerMask, triggers});
    state_->world.contactTest(&probe, result);
    std::vector<Collider*> out;
    out.reserve(result.found.size());
    // The map runs in ascending id order, which is what makes the result order stable.
    for (const auto& [id, entry] : result.found) out.push_back(entry->collider);
    return out;
}

}  // namespace physics
