#include "physics/WorldState.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "physics/Collider.h"
#include "physics/Rigidbody.h"

namespace physics::detail {
namespace {

// A new solid contact counts once the shapes are this close; Bullet keeps points up to 2 cm
// apart, and any of them keeps a contact that has begun.
constexpr float kTouchDistance = 0.005f;

engine::Vec3 Abs(engine::Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

Pose ObjectPose(const engine::Transform& t) { return {t.position(), t.rotation()}; }

void ApplyPose(engine::Transform& t, const Pose& p) {
    t.SetRotation(p.rotation);
    t.SetPosition(p.position);
}

Pose WithOffset(const Pose& object, engine::Vec3 offset) {
    return {object.position + object.rotation * offset, object.rotation};
}

Pose WithoutOffset(const Pose& body, engine::Vec3 offset) {
    return {body.position - body.rotation * offset, body.rotation};
}

const BulletUser* UserOf(const btCollisionObject* object) {
    return object ? static_cast<const BulletUser*>(object->getUserPointer()) : nullptr;
}

// How fast the point of the object moved into the contact: the velocity before the solver
// resolved it.
engine::Vec3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
    const BulletUser* user = UserOf(object);
    if (!user || user->kind != BulletUser::Kind::Body) return {};
    const auto* entry = static_cast<const BodyEntry*>(user);
    const btVector3 arm = point - entry->body->getCenterOfMassPosition();
    return FromBt(entry->linearBefore + entry->angularBefore.cross(arm));
}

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
        side.body = entry->body && entry->body->live ? entry->body : nullptr;
        side.layers = entry->layerBit;
        side.trigger = entry->trigger;
    }
    return side;
}

std::string NameOf(const engine::Component& c) { return c.gameObject().name(); }

}  // namespace

void SteppedWorld::StepFixed(btScalar step, int count) {
    // What btDiscreteDynamicsWorld::stepSimulation does once it has counted its steps.
    saveKinematicState(step * static_cast<btScalar>(count));
    applyGravity();
    for (int i = 0; i < count; ++i) {
        internalSingleStepSimulation(step);
        synchronizeMotionStates();
    }
    clearForces();
}

ColliderEntry::ColliderEntry(Collider& c, std::uint64_t id_)
    : BulletUser(Kind::Collider), collider(&c), handle(&c), id(id_) {}

BodyEntry::BodyEntry(Rigidbody& r, std::uint64_t id_)
    : BulletUser(Kind::Body), rigidbody(&r), handle(&r), id(id_) {}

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
        if (!a.dynamic && !b.dynamic) return false;
    } else if (!a.body && !b.body) {
        return false;
    }
    for (int i = 0; i < kLayerCount; ++i) {
        if ((a.layers & LayerBit(i)) && (collidesWith_[i] & b.layers)) return true;
    }
    return false;
}

ColliderEntry* ResolveCollider(const btCollisionObject* object, int part) {
    const BulletUser* user = UserOf(object);
    if (!user) return nullptr;
    if (user->kind == BulletUser::Kind::Collider) return const_cast<ColliderEntry*>(static_cast<const ColliderEntry*>(user));
    const auto* body = static_cast<const BodyEntry*>(user);
    if (body->parts.empty()) return nullptr;
    if (part < 0 || part >= static_cast<int>(body->parts.size())) return body->parts.front();
    return body->parts[static_cast<std::size_t>(part)];
}

BodyEntry* ResolveBody(const btCollisionObject* object) {
    const BulletUser* user = UserOf(object);
    if (!user) return nullptr;
    if (user->kind == BulletUser::Kind::Body) return const_cast<BodyEntry*>(static_cast<const BodyEntry*>(user));
    return static_cast<const ColliderEntry*>(user)->body;
}

WorldState::WorldState() {
    collidesWith.fill(kAllLayers);
    world.setGravity(ToBt(gravity));
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Static colliders sleep; the ones that move are refreshed by hand.
    world.setForceUpdateAllAabbs(false);
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    world.setInternalTickCallback(&WorldState::PreTick, this, true);
    world.setInternalTickCallback(&WorldState::PostTick, this, false);
}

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
        btRigidBody::btRigidBodyConstructionInfo info(rigidbody.mass_, nullptr, &entry->empty);
        entry->body = std::make_unique<btRigidBody>(info);
        entry->body->setUserPointer(static_cast<BulletUser*>(entry));
        entry->body->setLinearVelocity(ToBt(rigidbody.pendingVelocity_));
        entry->body->setAngularVelocity(ToBt(rigidbody.pendingAngularVelocity_));
        rigidbody.entry_ = entry;
    }
    entry->live = true;
    MarkDirty(*entry);
    // Colliders at or below it may now belong to it.
    for (Collider* c : rigidbody.gameObject().GetComponentsInChildren<Collider>(true)) {
        if (c->entry_) MarkDirty(*c->entry_);
    }
    return *entry;
}

void WorldState::RemoveCollider(ColliderEntry& entry) {
    entry.live = false;
    contacts.Suspend(entry);
    MarkDirty(entry);
}

void WorldState::RemoveBody(BodyEntry& entry) {
    entry.live = false;
    MarkDirty(entry);
    for (auto& c : colliders) {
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
        std::erase(body->parts, &entry);
        MarkDirty(*body);
    }
    contacts.Forget(entry);
    entry.collider->entry_ = nullptr;
    std::erase_if(colliders, [&](const auto& p) { return p.get() == &entry; });
}

void WorldState::ForgetBody(BodyEntry& entry) {
    if (entry.inWorld) world.removeRigidBody(entry.body.get());
    for (auto& c : colliders) {
        if (c->body != &entry) continue;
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

void WorldState::Refilter() {
    auto again = [&](btRigidBody* object) {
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
        if (old->inWorld) world.removeRigidBody(old->body.get());
        old->inWorld = false;
        std::erase(old->parts, &entry);
        MarkDirty(*old);
        entry.body = nullptr;
    }
    if (!entry.live) return;

    Collider& c = *entry.collider;
    entry.trigger = c.isTrigger_;
    entry.layerBit = LayerBit(c.layer_);
    entry.shapeScale = Abs(c.transform().lossyScale());
    entry.shape = c.BuildShape(entry.shapeScale);

    BodyEntry* body = nullptr;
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
        body->parts.push_back(&entry);
        MarkDirty(*body);
        return;
    }

    btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, entry.shape.shape.get());
    entry.object = std::make_unique<btRigidBody>(info);
    entry.object->setUserPointer(static_cast<BulletUser*>(&entry));
    int flags = entry.object->getCollisionFlags();
    if (entry.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (body) {
        // A trigger carried by a body moves with it, like a kinematic object.
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
    }
    entry.object->setCollisionFlags(flags);
    const Pose pose{c.transform().TransformPoint(c.center_), c.transform().rotation()};
    if (Finite(pose)) entry.pose = pose;
    entry.object->setWorldTransform(ToBt(entry.pose));
    entry.object->setInterpolationWorldTransform(ToBt(entry.pose));
    world.addRigidBody(entry.object.get(), 1, -1);
    if (body) entry.object->forceActivationState(DISABLE_DEACTIVATION);
    entry.objectInWorld = true;
}

void WorldState::RebuildBody(BodyEntry& entry) {
    entry.dirty = false;
    btRigidBody& body = *entry.body;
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
    const btTransform toBody = bodyFromTransform.inverse();

    for (int i = entry.compound.getNumChildShapes() - 1; i >= 0; --i) entry.compound.removeChildShapeByIndex(i);
    entry.layers = 0;
    for (ColliderEntry* part : entry.parts) {
        Collider& c = *part->collider;
        const engine::Vec3 scale = Abs(c.transform().lossyScale());
        if (!(scale == part->shapeScale) || !part->shape.shape) {
            part->shapeScale = scale;
            part->shape = c.BuildShape(scale);
        }
        const Pose partPose{c.transform().TransformPoint(c.center_), c.transform().rotation()};
        entry.compound.addChildShape(toBody * ToBt(partPose), part->shape.shape.get());
        entry.layers |= part->layerBit;
    }
    body.setCollisionShape(entry.parts.empty() ? static_cast<btCollisionShape*>(&entry.empty) : &entry.compound);

    if (rb.isKinematic_) {
        body.setMassProps(0, btVector3(0, 0, 0));
    } else {
        btVector3 inertia = ToBt(rb.inertia_);
        if (inertia.isZero()) {
            if (entry.parts.empty()) {
                inertia = btVector3(1, 1, 1) * (0.1f * rb.mass_);
            } else {
                entry.compound.calculateLocalInertia(rb.mass_, inertia);
            }
        }
        body.setMassProps(rb.mass_, inertia);
    }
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
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }

    // A body already moving keeps its simulated pose; a new or kinematic one takes its object's.
    const bool keepSimulated = entry.simulatedBefore && !rb.isKinematic_;
    const btTransform pose = keepSimulated ? ToBt(WithOffset(entry.current, entry.comOffset)) : bodyFromTransform;
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    if (!entry.simulatedBefore) entry.previous = entry.current = entry.written = fromTransform;
    entry.simulatedBefore = true;

    world.addRigidBody(&body, 1, -1);
    entry.inWorld = true;
    entry.dynamicInWorld = !rb.isKinematic_;
    if (rb.isKinematic_) {
        body.forceActivationState(DISABLE_DEACTIVATION);
    } else if (entry.fellOut) {
        body.forceActivationState(DISABLE_SIMULATION);
    } else {
        body.forceActivationState(entry.keepAwake ? DISABLE_DEACTIVATION : ACTIVE_TAG);
        body.setDeactivationTime(0);
    }
}

// ---- one fixed step -----------------------------------------------------------------------

void WorldState::PlaceStandalone(ColliderEntry& entry, const Pose& pose) {
    entry.pose = pose;
    entry.object->setWorldTransform(ToBt(pose));
    world.updateSingleAabb(entry.object.get());
}

void WorldState::SyncFromTransforms() {
    kinematicMoves.clear();
    for (auto& entry : bodies) {
        if (!entry->inWorld) continue;
        Rigidbody& rb = *entry->rigidbody;
        engine::Transform& t = rb.transform();
        const Pose now = ObjectPose(t);
        if (!Finite(now)) {
            if (!entry->badPoseReported) {
                engine::Log::Error("Rigidbody '", NameOf(rb), "': its transform was given a position or rotation that is not a number; the body keeps its last pose");
            }
            entry->badPoseReported = true;
            ApplyPose(t, entry->current);
            entry->written = ObjectPose(t);
            continue;
        }
        entry->badPoseReported = false;
        btRigidBody& body = *entry->body;
        if (rb.isKinematic_) {
            const btTransform target = ToBt(WithOffset(now, entry->comOffset));
            kinematicMoves.push_back({&body, body.getWorldTransform(), target});
            body.setWorldTransform(target);
            entry->previous = entry->current = entry->written = now;
        } else if (!(now == entry->written)) {
            // The game moved the object: the body goes there and keeps its velocity.
            const btTransform placed = ToBt(WithOffset(now, entry->comOffset));
            body.setWorldTransform(placed);
            body.setInterpolationWorldTransform(placed);
            if (entry->fellOut) {
                entry->fellOut = false;
                body.forceActivationState(entry->keepAwake ? DISABLE_DEACTIVATION : ACTIVE_TAG);
            }
            body.activate(true);
            world.updateSingleAabb(&body);
            entry->previous = entry->current = entry->written = now;
        }
    }
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        ColliderEntry& entry = *colliders[i];
        if (!entry.objectInWorld) continue;
        const engine::Transform& t = entry.collider->transform();
        const Pose pose{t.TransformPoint(entry.collider->center_), t.rotation()};
        if (!Finite(pose)) {
            if (!entry.badPoseReported) {
                engine::Log::Error("Collider '", NameOf(*entry.collider), "': its transform holds a position or rotation that is not a number; the collider stays where it was");
            }
            entry.badPoseReported = true;
            continue;
        }
        entry.badPoseReported = false;
        if (!(Abs(t.lossyScale()) == entry.shapeScale)) {
            RebuildCollider(entry);
        } else if (!(pose == entry.pose)) {
            PlaceStandalone(entry, pose);
        }
    }
    Flush();
}

void WorldState::Step(float dt) {
    Flush();
    SyncFromTransforms();
    const float step = dt / static_cast<float>(substeps);
    substepIndex = 0;
    world.StepFixed(step, substeps);
    kinematicMoves.clear();
}

void WorldState::PreTick(btDynamicsWorld* bulletWorld, btScalar step) {
    auto& self = *static_cast<WorldState*>(bulletWorld->getWorldUserInfo());
    const float share = static_cast<float>(self.substepIndex + 1) / static_cast<float>(self.substeps);
    for (const KinematicMove& move : self.kinematicMoves) {
        btTransform at;
        at.setOrigin(move.from.getOrigin().lerp(move.to.getOrigin(), share));
        at.setRotation(move.from.getRotation().slerp(move.to.getRotation(), share));
        move.body->setWorldTransform(at);
    }
    for (auto& entry : self.bodies) {
        if (!entry->inWorld) continue;
        entry->linearBefore = entry->body->getLinearVelocity();
        entry->angularBefore = entry->body->getAngularVelocity();
    }
    // A callback may remove itself or others: walk a copy of the ids.
    std::vector<std::uint64_t> ids;
    ids.reserve(self.stepCallbacks.size());
    for (const auto& [id, fn] : self.stepCallbacks) ids.push_back(id);
    for (std::uint64_t id : ids) {
        auto it = std::find_if(self.stepCallbacks.begin(), self.stepCallbacks.end(),
                               [&](const auto& cb) { return cb.first == id; });
        if (it != self.stepCallbacks.end()) {
            auto fn = it->second;
            fn(step);
        }
    }
}

void WorldState::PostTick(btDynamicsWorld* bulletWorld, btScalar) {
    auto& self = *static_cast<WorldState*>(bulletWorld->getWorldUserInfo());
    self.ScanContacts();
    ++self.substepIndex;
}

void WorldState::ScanContacts() {
    contacts.BeginStep();
    const int manifolds = dispatcher.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const int count = m->getNumContacts();
        if (count == 0) continue;
        const btCollisionObject* o0 = m->getBody0();
        const btCollisionObject* o1 = m->getBody1();
        for (int j = 0; j < count; ++j) {
            const btManifoldPoint& pt = m->getContactPoint(j);
            ColliderEntry* c0 = ResolveCollider(o0, pt.m_index0);
            ColliderEntry* c1 = ResolveCollider(o1, pt.m_index1);
            if (!c0 || !c1 || c0 == c1 || !c0->live || !c1->live) continue;
            const bool trigger = c0->trigger || c1->trigger;
            const float distance = pt.getDistance();
            if (trigger && distance > 0) continue;
            const ContactPoint contact{FromBt(pt.getPositionWorldOnB()), FromBt(pt.m_normalWorldOnB), distance};
            const engine::Vec3 impulse = FromBt(pt.m_normalWorldOnB * pt.getAppliedImpulse());
            const engine::Vec3 relative = VelocityAt(o1, pt.getPositionWorldOnB()) - VelocityAt(o0, pt.getPositionWorldOnA());
            contacts.Touch(*c0, *c1, trigger, trigger || distance <= kTouchDistance, contact, impulse, relative);
        }
    }
    contacts.EndStep();
}

void WorldState::WriteBack() {
    for (auto& entry : bodies) {
        if (!entry->inWorld || entry->fellOut) continue;
        Rigidbody& rb = *entry->rigidbody;
        if (rb.isKinematic_) continue;
        btRigidBody& body = *entry->body;
        if (!body.isActive()) {
            entry->previous = entry->current;
            continue;
        }
        const Pose bodyPose = FromBt(body.getWorldTransform());
        if (!Finite(bodyPose) || !Finite(FromBt(body.getLinearVelocity()))) {
            engine::Log::Error("Rigidbody '", NameOf(rb), "': the simulation produced a pose that is not a number; the body is put back at rest");
            const btTransform last = ToBt(WithOffset(entry->current, entry->comOffset));
            body.setWorldTransform(last);
            body.setInterpolationWorldTransform(last);
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            continue;
        }
        entry->previous = entry->current;
        entry->current = WithoutOffset(bodyPose, entry->comOffset);
        engine::Transform& t = rb.transform();
        ApplyPose(t, entry->current);
        entry->written = ObjectPose(t);
        if (entry->current.position.y < killHeight) {
            entry->fellOut = true;
            entry->keepAwake = body.getActivationState() == DISABLE_DEACTIVATION;
            entry->previous = entry->current;
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.forceActivationState(DISABLE_SIMULATION);
            fellOut.emplace_back(&rb);
        }
    }
}

void WorldState::Interpolate(float alpha) {
    for (auto& entry : bodies) {
        if (!entry->inWorld || entry->fellOut || entry->previous == entry->current) continue;
        Rigidbody& rb = *entry->rigidbody;
        if (rb.isKinematic_ || !rb.interpolate_) continue;
        engine::Transform& t = rb.transform();
        // Moved by the game since the step: the next step takes it from there.
        if (!(ObjectPose(t) == entry->written)) continue;
        const Pose& a = entry->previous;
        const Pose& b = entry->current;
        const Pose shown{engine::Vec3::Lerp(a.position, b.position, alpha),
                         FromBt(ToBt(a.rotation).slerp(ToBt(b.rotation), alpha))};
        ApplyPose(t, shown);
        entry->written = ObjectPose(t);
    }
}

}  // namespace physics::detail
