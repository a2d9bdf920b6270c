/*
 * Tells Bullet's broadphase which pairs of objects are worth testing for contact. Describe boils
 * each object down to its body, layers and flags; the filter then rejects parts of one body, pairs
 * in which nothing can react, and layers that do not collide.
 */
#include "physics/PairFilter.h"

#include "physics/PhysicsEntries.h"

namespace physics::detail {
namespace {

struct Side {
    const BodyEntry* body = nullptr;
    LayerMask layers = 0;
    bool trigger = false;
    bool dynamic = false;
};

Side Describe(const btCollisionObject* object, const BulletUser* user) {
    Side side;
    if (user->kind == BulletUser::Kind::Body) {
        const auto* entry = static_cast<const BodyEntry*>(user);
        side.body = entry;
        side.layers = entry->layers;
        side.dynamic = !object->isStaticOrKinematicObject();
    } else {
        const auto* entry = static_cast<const ColliderEntry*>(user);
        // A collider whose body is not live counts as having none.
        side.body = entry->body && entry->body->live ? entry->body : nullptr;
        side.layers = entry->layerBit;
        side.trigger = entry->trigger;
    }
    return side;
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto* o0 = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* o1 = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    const BulletUser* u0 = UserOf(o0);
    const BulletUser* u1 = UserOf(o1);
    if (!u0 || !u1) {
        // Objects someone added straight to the Bullet world keep Bullet's own rule.
        return (proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) != 0 &&
               (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) != 0;
    }
    const Side a = Describe(o0, u0);
    const Side b = Describe(o1, u1);
    if (a.body && a.body == b.body) return false;
    if (!a.trigger && !b.trigger) {
        // Two solid objects that are static or kinematic cannot push each other.
        if (!a.dynamic && !b.dynamic) return false;
    } else if (!a.body && !b.body) {
        // A trigger pair needs a body on at least one side, though a kinematic one will do.
        return false;
    }
    for (int i = 0; i < kLayerCount; ++i) {
        // One matching layer is enough: a body on layers 0 and 3 passes if only 3 collides with b.
        // Just a's rows are read, so the matrix has to be symmetric for the proxies' order not to
        // matter.
        if ((a.layers & LayerBit(i)) && (collidesWith_[i] & b.layers)) return true;
    }
    return false;
}

}  // namespace physics::detail
