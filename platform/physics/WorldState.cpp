/*
 * Keeps the Bullet world matched to the components. Joining, leaving or changing marks entries
 * dirty, and Flush later rebuilds the dirty colliders, then the dirty bodies. A solid collider
 * under a live rigidbody becomes one of that body's parts, while static colliders and triggers get
 * a Bullet object of their own. The Forget calls take things out at once instead, because they
 * free the entry before returning. Bullet objects point into shapes the entries own, so an object
 * leaves the world before its shape is replaced or freed.
 */
#include "physics/WorldState.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "physics/Collider.h"
#include "physics/Rigidbody.h"
#include "physics/TransformPoses.h"

namespace physics::detail {
namespace {

// Within float noise of no offset: a part on a turned object comes out a hair off identity.
bool IsIdentity(const btTransform& t) {
    // The squared length allows an offset of 0.00001. The absolute value is needed because q and
    // -q are the same rotation, so w near -1 is identity too.
    return t.getOrigin().length2() < 1e-10f && std::fabs(t.getRotation().w()) > 1.0f - 1e-6f;
}

}  // namespace

btDefaultCollisionConstructionInfo WorldState::SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

WorldState::WorldState() {
    collidesWith.fill(kAllLayers);
    world.setGravity(ToBt(gravity));
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Static colliders sleep; the ones that move are refreshed by hand.
    world.setForceUpdateAllAabbs(false);
    // Bullet sorts the overlapping pairs before handling them, so their order does not depend on
    // how the pair cache was filled.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    // The last argument picks the callback that runs before each internal step (true) or after it
    // (false). Bullet keeps `this`, so the state must stay at one address.
    world.setInternalTickCallback(&WorldState::PreTick, this, true);
    world.setInternalTickCallback(&WorldState::PostTick, this, false);
}

// The components may outlive the world, so their entry and world pointers are cleared here, after
// the Bullet objects leave and before the entries are freed.
WorldState::~WorldState() {
    for (auto& c : colliders) {
        if (c->objectInWorld) world.removeRigidBody(c->object.get());
        c->collider->entry_ = nullptr;
        c->collider->world_ = nullptr;
    }
    for (auto& b : bodies) {
        if (b->inWorld) world.removeRigidBody(b->body.get());
        b->rigidbody->entry_ = nullptr;
        b->rigidbody->world_ = nullptr;
    }
}

// ---- membership ---------------------------------------------------------------------------

ColliderEntry& WorldState::AddCollider(Collider& collider) {
    // The entry survives a switch-off, so a collider that comes back keeps its id; only
    // ForgetCollider ends it.
    ColliderEntry* entry = collider.entry_;
    if (!entry) {
        colliders.push_back(std::make_unique<ColliderEntry>(collider, nextId++));
        entry = colliders.back().get();
        collider.entry_ = entry;
    }
    entry->live = true;
    MarkDirty(*entry);
    return *entry;
}

BodyEntry& WorldState::AddBody(Rigidbody& rigidbody) {
    BodyEntry* entry = rigidbody.entry_;
    if (!entry) {
        bodies.push_back(std::make_unique<BodyEntry>(rigidbody, nextId++));
        entry = bodies.back().get();
        // The empty shape is a placeholder: RebuildBody sets the real shape, mass and inertia
        // before the body first enters the world.
        btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass_, nullptr, &entry->empty);
        entry->body = std::make_unique<btRigidBody>(info);
        entry->body->setUserPointer(static_cast<BulletUser*>(entry));
        // Handed over only when the entry is made. A body switched off and on again keeps the same
        // btRigidBody.
        entry->body->setLinearVelocity(ToBt(rigidbody.pendingVelocity_));
        entry->body->setAngularVelocity(ToBt(rigidbody.pendingAngularVelocity_));
        rigidbody.entry_ = entry;
    }
    entry->live = true;
    MarkDirty(*entry);
    // Colliders at or below it may now belong to it.
    for (Collider* c : rigidbody.gameObject().GetComponentsInChildren<Collider>(true)) {
        // A collider without an entry has never joined; it looks for its body when it does.
        if (c->entry_) MarkDirty(*c->entry_);
    }
    return *entry;
}

// Contacts are suspended at once, but the Bullet object stays until the next Flush, where
// RebuildCollider takes it out and stops because the entry is not live.
void WorldState::RemoveCollider(ColliderEntry& entry) {
    entry.live = false;
    contacts.Suspend(entry);
    MarkDirty(entry);
}

void WorldState::RemoveBody(BodyEntry& entry) {
    entry.live = false;
    MarkDirty(entry);
    for (auto& c : colliders) {
        // Rebuilding makes each of these colliders look for a body again: it joins the next live
        // one up the hierarchy, or becomes static.
        if (c->body == &entry) MarkDirty(*c);
    }
}

void WorldState::ForgetCollider(ColliderEntry& entry) {
    if (entry.objectInWorld) world.removeRigidBody(entry.object.get());
    entry.objectInWorld = false;
    if (BodyEntry* body = entry.body) {
        // The compound still points at this collider's shape: take the body out until rebuilt.
        if (body->inWorld) world.removeRigidBody(body->body.get());
        body->inWorld = false;
        // The part must leave the list before the body is rebuilt, or RebuildBody would read a
        // freed entry.
        std::erase(body->parts, &entry);
        MarkDirty(*body);
    }
    contacts.Forget(entry);
    entry.collider->entry_ = nullptr;
    // This destroys `entry`, so nothing may use the reference afterwards.
    std::erase_if(colliders, [&](const auto& p) { return p.get() == &entry; });
}

void WorldState::ForgetBody(BodyEntry& entry) {
    if (entry.inWorld) world.removeRigidBody(entry.body.get());
    for (auto& c : colliders) {
        if (c->body != &entry) continue;
        // The pointer is cleared here, unlike in RemoveBody, because RebuildCollider would
        // otherwise follow it into the freed body entry.
        c->body = nullptr;
        MarkDirty(*c);
    }
    entry.rigidbody->entry_ = nullptr;
    std::erase_if(bodies, [&](const auto& p) { return p.get() == &entry; });
}

void WorldState::MarkDirty(ColliderEntry& entry) {
    entry.dirty = true;
    structureDirty = true;
}

void WorldState::MarkDirty(BodyEntry& entry) {
    entry.dirty = true;
    structureDirty = true;
}

// Applies a changed layer matrix. Bullet asks the filter when a pair first overlaps, so objects
// already in the world are taken out and added again to have their pairs judged anew.
void WorldState::Refilter() {
    auto again = [&](btRigidBody* object) {
        // Adding can change the activation state, as Bullet puts static objects to sleep, so the
        // earlier state is put back.
        const int activation = object->getActivationState();
        world.removeRigidBody(object);
        world.addRigidBody(object, 1, -1);
        object->forceActivationState(activation);
    };
    for (auto& c : colliders) {
        if (c->objectInWorld) again(c->object.get());
    }
    for (auto& b : bodies) {
        if (b->inWorld) again(b->body.get());
    }
    WakeBodies();
}

// ---- rebuilding ---------------------------------------------------------------------------

void WorldState::Flush() {
    if (!structureDirty) return;
    // Colliders go first because rebuilding one can mark its old and new body dirty. A new
    // collider under a body is done in the first pass, along with that body; the flag it raised
    // causes a second pass, which finds nothing and ends the loop.
    while (structureDirty) {
        structureDirty = false;
        for (std::size_t i = 0; i < colliders.size(); ++i) {
            if (colliders[i]->dirty) RebuildCollider(*colliders[i]);
        }
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            if (bodies[i]->dirty) RebuildBody(*bodies[i]);
        }
    }
    WakeBodies();
}

void WorldState::WakeBodies() {
    // A body asleep on something that changed or went away must notice.
    for (auto& b : bodies) {
        if (b->inWorld && !b->fellOut && !b->rigidbody->isKinematic_) b->body->activate(true);
    }
}

void WorldState::RebuildCollider(ColliderEntry& entry) {
    entry.dirty = false;
    if (entry.objectInWorld) world.removeRigidBody(entry.object.get());
    entry.objectInWorld = false;
    if (BodyEntry* old = entry.body) {
        // The compound still points at this collider's old shape, so the body stays out of the
        // world until RebuildBody refills it.
        if (old->inWorld) world.removeRigidBody(old->body.get());
        old->inWorld = false;
        std::erase(old->parts, &entry);
        MarkDirty(*old);
        entry.body = nullptr;
    }
    if (!entry.live) return;

    Collider& c = *entry.collider;
    // Makes the next look at the transform report a change.
    entry.watch.Reset();
    entry.trigger = c.isTrigger_;
    entry.layerBit = LayerBit(c.layer_);
    entry.shapeScale = Abs(c.transform().lossyScale());
    entry.shape = c.BuildShape(entry.shapeScale);

    BodyEntry* body = nullptr;
    // The search starts at the collider's own object and stops at the nearest live body. A
    // switched-off body is passed over, so a collider below it can belong to one further up.
    for (engine::Transform* t = &c.transform(); t && !body; t = t->parent()) {
        for (Rigidbody* rb : t->gameObject().GetComponents<Rigidbody>()) {
            if (rb->entry_ && rb->entry_->live) {
                body = rb->entry_;
                break;
            }
        }
    }
    entry.body = body;
    if (body && !entry.trigger) {
        entry.object.reset();
        if (body->inWorld) world.removeRigidBody(body->body.get());
        body->inWorld = false;
        // The order of this list becomes the order of the compound's children, which
        // ResolveCollider relies on to turn a child index into a collider.
        body->parts.push_back(&entry);
        MarkDirty(*body);
        return;
    }

    // Zero mass makes Bullet treat the object as static. With the no-response flag, a trigger's
    // contacts are still found but push nothing.
    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, entry.shape.shape.get());
    entry.object = std::make_unique<btRigidBody>(info);
    entry.object->setUserPointer(static_cast<BulletUser*>(&entry));
    int flags = entry.object->getCollisionFlags();
    if (entry.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    const bool kinematic = body || entry.moving;
    if (kinematic) {
        // A trigger carried by a body moves with it, like a kinematic object; so does a trigger
        // that its transform moves.
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    entry.object->setCollisionFlags(flags);
    const Pose pose{c.transform().TransformPoint(c.center_), c.transform().rotation()};
    // A pose that is not finite is dropped, and the object is placed at the last pose stored in
    // the entry.
    if (Finite(pose)) entry.pose = pose;
    entry.object->setWorldTransform(ToBt(entry.pose));
    entry.object->setInterpolationWorldTransform(ToBt(entry.pose));
    world.addRigidBody(entry.object.get(), 1, -1);
    // With forced box updates off, Bullet refreshes the bounds of active objects only, so a moving
    // trigger must not fall asleep.
    if (kinematic) entry.object->forceActivationState(DISABLE_DEACTIVATION);
    entry.objectInWorld = true;
}

void WorldState::RebuildBody(BodyEntry& entry) {
    entry.dirty = false;
    btRigidBody& body = *entry.body;
    // Notes whether someone asked for the body to stay awake. Kinematic bodies are left out
    // because this method gives them DISABLE_DEACTIVATION itself; reading it back would leave a
    // body sleepless after turning dynamic again. DISABLE_SIMULATION says nothing about that
    // choice.
    if (entry.inWorld && entry.dynamicInWorld && body.getActivationState() != DISABLE_SIMULATION) {
        entry.keepAwake = body.getActivationState() == DISABLE_DEACTIVATION;
    }
    if (entry.inWorld) world.removeRigidBody(&body);
    entry.inWorld = false;
    if (!entry.live) return;

    Rigidbody& rb = *entry.rigidbody;
    engine::Transform& t = rb.transform();
    const Pose fromTransform = ObjectPose(t);
    entry.comOffset = rb.centerOfMass_ * t.lossyScale();
    const btTransform bodyFromTransform = ToBt(WithOffset(fromTransform, entry.comOffset));
    // Takes world poses into the body's frame, whose origin is the centre of mass. Without
    // rotation, an object at x = 10 with offset 1 has its body at 11, so a part at 12 becomes a
    // child at 1.
    const btTransform toBody = bodyFromTransform.inverse();

    // Counting down keeps the remaining indices valid while children are removed.
    for (int i = entry.compound.getNumChildShapes() - 1; i >= 0; --i) entry.compound.removeChildShapeByIndex(i);
    entry.layers = 0;
    for (ColliderEntry* part : entry.parts) {
        Collider& c = *part->collider;
        const engine::Vec3 scale = Abs(c.transform().lossyScale());
        // The scale may have changed since the collider was rebuilt. The compound is already
        // empty, so the old shape can be replaced.
        if (!(scale == part->shapeScale) || !part->shape.shape) {
            part->shapeScale = scale;
            part->shape = c.BuildShape(scale);
        }
        const Pose partPose{c.transform().TransformPoint(c.center_), c.transform().rotation()};
        entry.compound.addChildShape(toBody * ToBt(partPose), part->shape.shape.get());
        entry.layers |= part->layerBit;
    }
    // One part sitting on the body's origin is used as it is: Bullet sweeps only convex bodies
    // against tunnelling and works out a single shape's inertia exactly (a compound's only from
    // its bounding box).
    btCollisionShape* shape = &entry.empty;
    if (entry.parts.size() == 1 && IsIdentity(entry.compound.getChildTransform(0))) {
        shape = entry.parts.front()->shape.shape.get();
    } else if (!entry.parts.empty()) {
        shape = &entry.compound;
    }
    body.setCollisionShape(shape);

    if (rb.isKinematic_) {
        body.setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia = ToBt(rb.inertia_);
        if (inertia.isZero()) {
            if (entry.parts.empty()) {
                // With no collider to measure, a body of mass 10 gets inertia 1 about each axis,
                // as a solid sphere of radius 0.5 would.
                inertia = btVector3(1, 1, 1) * (0.1f * rb.mass_);
            } else {
                shape->calculateLocalInertia(rb.mass_, inertia);
            }
        }
        body.setMassProps(rb.mass_, inertia);
    }
    // Setting zero mass marks the body static in Bullet, so both flags are cleared and only the
    // kinematic one is put back.
    int flags = body.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (rb.isKinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    body.setCollisionFlags(flags);
    body.updateInertiaTensor();

    body.setLinearFactor(rb.LinearFactor());
    body.setAngularFactor(rb.AngularFactor());
    // Bullet damps by (1 - d)^dt; this makes drag a rate per second, as exp(-drag * dt).
    body.setDamping(1.0f - std::exp(-rb.drag_), 1.0f - std::exp(-rb.angularDrag_));
    if (rb.useGravity_) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    } else {
        // Adding a dynamic body gives it the world's gravity unless this flag is set, so it must
        // be settled before addRigidBody below.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }

    // A body that moves more than half its thickness in one internal step is swept, so a fast
    // one lands on a thin deck instead of passing through it.
    if (!entry.parts.empty() && !rb.isKinematic_) {
        btVector3 low, high;
        shape->getAabb(btTransform::getIdentity(), low, high);
        const btVector3 extent = high - low;
        // For bounds of 2 x 0.2 x 1 the thinnest side gives a threshold of 0.1 and a swept radius
        // of 0.08.
        const btScalar half = 0.5f * extent[extent.minAxis()];
        body.setCcdMotionThreshold(half);
        body.setCcdSweptSphereRadius(half * 0.8f);
    } else {
        // A zero threshold turns sweeping off.
        body.setCcdMotionThreshold(0);
    }

    // A body already moving keeps its simulated pose; a new or kinematic one takes its object's.
    const bool keepSimulated = entry.simulatedBefore && !rb.isKinematic_;
    // The stepped pose is used because the transform may show an interpolated one. Applying the
    // new offset keeps the object in place when its centre of mass moves.
    const btTransform pose = keepSimulated ? ToBt(WithOffset(entry.current, entry.comOffset)) : bodyFromTransform;
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    // Equal poses at the start leave nothing to interpolate from before the first step.
    if (!entry.simulatedBefore) entry.previous = entry.current = entry.written = fromTransform;
    entry.simulatedBefore = true;

    world.addRigidBody(&body, 1, -1);
    entry.inWorld = true;
    entry.dynamicInWorld = !rb.isKinematic_;
    if (rb.isKinematic_) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else if (entry.fellOut) {
        // A body that fell out of the world stays stopped through a rebuild.
        body.forceActivationState(DISABLE_SIMULATION);
    } else {
        body.forceActivationState(entry.keepAwake ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
}

}  // namespace physics::detail
