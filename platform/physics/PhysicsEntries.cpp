/*
 * Gives each component's entry its kind and back pointers, and maps a Bullet object back to a
 * collider or body entry: `kind` tells which cast of the user pointer is valid.
 */
#include "physics/PhysicsEntries.h"

#include "physics/Collider.h"
#include "physics/Rigidbody.h"

namespace physics::detail {

ColliderEntry::ColliderEntry(Collider& c, std::uint64_t id_)
    : BulletUser(Kind::Collider), transform(&c.transform()), collider(&c), handle(&c), id(id_) {}

BodyEntry::BodyEntry(Rigidbody& r, std::uint64_t id_)
    : BulletUser(Kind::Body), rigidbody(&r), handle(&r), id(id_) {}

ColliderEntry* ResolveCollider(const btCollisionObject* object, int part) {
    const BulletUser* user = UserOf(object);
    if (!user) return nullptr;
    if (user->kind == BulletUser::Kind::Collider) return const_cast<ColliderEntry*>(static_cast<const ColliderEntry*>(user));
    const auto* body = static_cast<const BodyEntry*>(user);
    if (body->parts.empty()) return nullptr;
    // A body using its only part's shape directly has no child index. With three parts, 1 gives
    // the second, while -1 or 3 gives the first.
    if (part < 0 || part >= static_cast<int>(body->parts.size())) return body->parts.front();
    return body->parts[static_cast<std::size_t>(part)];
}

BodyEntry* ResolveBody(const btCollisionObject* object) {
    const BulletUser* user = UserOf(object);
    if (!user) return nullptr;
    if (user->kind == BulletUser::Kind::Body) return const_cast<BodyEntry*>(static_cast<const BodyEntry*>(user));
    // Null for a static collider; a trigger carried by a body gives that body.
    return static_cast<const ColliderEntry*>(user)->body;
}

}  // namespace physics::detail
