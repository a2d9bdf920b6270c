// One fixed step of the world: bodies brought to their transforms, the internal steps, the
// contacts after each, and the poses written back.
#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "physics/Collider.h"
#include "physics/Rigidbody.h"
#include "physics/TransformPoses.h"
#include "physics/WorldState.h"

namespace physics::detail {
namespace {

// A new solid contact counts once the shapes are this close; Bullet keeps points up to 2 cm
// apart, and any of them keeps a contact that has begun.
constexpr float kTouchDistance = 0.005f;

// How fast the point of the object moved into the contact: the velocity before the solver
// resolved it.
engine::Vec3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
    // Anything that is not a body, a standalone collider for instance, counts as standing still.
    const BulletUser* user = UserOf(object);
    if (!user || user->kind != BulletUser::Kind::Body) return {};
    const auto* entry = static_cast<const BodyEntry*>(user);
    // The spin adds angular velocity cross arm: turning at 2 about z, a point 1 out along x moves
    // at 2 along y. Both velocities were stored by PreTick, because by now the solver has changed
    // the body's own.
    const btVector3 arm = point - entry->body->getCenterOfMassPosition();
    return FromBt(entry->linearBefore + entry->angularBefore.cross(arm));
}

}  // namespace

// SyncFromTransforms has already put kinematic bodies at their final targets, so Bullet derives
// their speed from the whole move and needs the whole time: 0.1 moved over two steps of 0.01 is 5
// a second, where one step's length would give 10.
void SteppedWorld::StepFixed(btScalar step, int count) {
    // What btDiscreteDynamicsWorld::stepSimulation does once it has counted its steps.
    saveKinematicState(step * static_cast<btScalar>(count));
    // Gravity is added once as a force and acts in each internal step, since forces are not
    // cleared until the loop is over.
    applyGravity();
    for (int i = 0; i < count; ++i) {
        internalSingleStepSimulation(step);
        synchronizeMotionStates();
    }
    clearForces();
}

void WorldState::PlaceStandalone(ColliderEntry& entry, const Pose& pose) {
    entry.pose = pose;
    entry.object->setWorldTransform(ToBt(pose));
    world.updateSingleAabb(entry.object.get());
}

// Bodies come first, because the collider pass reads the current pose that the body pass may have
// just changed.
void WorldState::SyncFromTransforms() {
    kinematicMoves.clear();
    for (auto& entry : bodies) {
        if (!entry->inWorld) continue;
        Rigidbody& rb = *entry->rigidbody;
        engine::Transform& t = rb.transform();
        const Pose now = ObjectPose(t);
        if (!Finite(now)) {
            // One error for each run of bad poses; the flag drops again at the first finite one.
            if (!entry->badPoseReported) {
                engine::Log::Error("Rigidbody '", rb.gameObject().name(), "': its transform was given a position or rotation that is not a number; the body keeps its last pose");
            }
            entry->badPoseReported = true;
            ApplyPose(t, entry->current);
            // Read back from the transform, not copied, so that the exact comparison in the next
            // sync does not take this pose for a move by the game.
            entry->written = ObjectPose(t);
            continue;
        }
        entry->badPoseReported = false;
        btRigidBody& body = *entry->body;
        if (rb.isKinematic_) {
            const btTransform target = ToBt(WithOffset(now, entry->comOffset));
            // The move starts where the body stands now. The body is then put at the target for
            // the speed calculation in StepFixed, and PreTick brings it back to each part of the
            // way.
            kinematicMoves.push_back({&body, body.getWorldTransform(), target});
            body.setWorldTransform(target);
            entry->previous = entry->current = entry->written = now;
        } else if (!(now == entry->written)) {
            // The game moved the object: the body goes there and keeps its velocity.
            const btTransform placed = ToBt(WithOffset(now, entry->comOffset));
            body.setWorldTransform(placed);
            // Bullet keeps this pose apart from the world transform, so both have to move or it
            // would stay at the old place.
            body.setInterpolationWorldTransform(placed);
            // WriteBack parked this body under DISABLE_SIMULATION, a state activate() does not
            // lift, so it has to be forced. A body that was kept from sleeping gets that back.
            if (entry->fellOut) {
                entry->fellOut = false;
                body.forceActivationState(entry->keepAwake ? DISABLE_DEACTIVATION : ACTIVE_TAG);
            }
            body.activate(true);
            world.updateSingleAabb(&body);
            // With previous equal to current, Interpolate does not sweep the object across the
            // jump.
            entry->previous = entry->current = entry->written = now;
        }
    }
    for (std::size_t i = 0; i < colliders.size(); ++i) {
        ColliderEntry& entry = *colliders[i];
        if (!entry.objectInWorld) continue;
        const engine::Transform& t = *entry.transform;
        if (!entry.watch.Update(t)) continue;
        Pose pose{t.TransformPoint(entry.collider->center_), t.rotation()};
        if (const BodyEntry* carrier = entry.body; carrier && carrier->inWorld && !carrier->rigidbody->isKinematic_) {
            // Its body's object may show a pose interpolated behind the body: ride on the body.
            pose = Carry(pose, ObjectPose(carrier->rigidbody->transform()), carrier->current);
        }
        if (!Finite(pose)) {
            if (!entry.badPoseReported) {
                engine::Log::Error("Collider '", entry.collider->gameObject().name(), "': its transform holds a position or rotation that is not a number; the collider stays where it was");
            }
            entry.badPoseReported = true;
            continue;
        }
        entry.badPoseReported = false;
        // The shape is built for one scale, so another size needs a rebuild, not just a new place.
        // Signs are ignored: (-1, 1, 1) compares like (1, 1, 1).
        if (!(Abs(t.lossyScale()) == entry.shapeScale)) {
            RebuildCollider(entry);
        } else if (!(pose == entry.pose)) {
            if (entry.trigger && !entry.body && !entry.moving) {
                // Its first move: rebuilt below as a kinematic object, at this pose. Only a
                // trigger: a solid kinematic object would push with the speed of its moves and
                // keep the bodies touching it awake, where a static one does neither.
                entry.moving = true;
                MarkDirty(entry);
            } else {
                PlaceStandalone(entry, pose);
            }
        }
    }
    // Colliders marked dirty above have to be rebuilt before the internal steps run.
    Flush();
}

// The first Flush comes before the sync because the sync skips entries that are not in the world
// yet. Poses reach the transforms later, through WriteBack. substeps must be at least 1.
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
    // With two substeps the shares are 0.5 and 1, so the last one lands exactly on the target.
    const float share = static_cast<float>(self.substepIndex + 1) / static_cast<float>(self.substeps);
    for (const KinematicMove& move : self.kinematicMoves) {
        btTransform at;
        at.setOrigin(move.from.getOrigin().lerp(move.to.getOrigin(), share));
        at.setRotation(move.from.getRotation().slerp(move.to.getRotation(), share));
        move.body->setWorldTransform(at);
    }
    // Taken before the callbacks run, so a velocity set by a callback is not included.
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
        // Looked up afresh each time: a callback removed by an earlier one is skipped, and one
        // added now waits for the next internal step.
        auto it = std::find_if(self.stepCallbacks.begin(), self.stepCallbacks.end(),
                               [&](const auto& cb) { return cb.first == id; });
        if (it != self.stepCallbacks.end()) {
            // Called through a copy, as a callback that removes itself would otherwise destroy the
            // function while it runs.
            auto fn = it->second;
            fn(step);
        }
    }
}

// Runs after each internal step, so a touch that begins and ends within one fixed step is still
// seen. The index goes up last, ready for the next PreTick.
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
            // Bullet reports points before the shapes meet; a trigger counts them from distance 0
            // down. A solid point at 0.01 is still passed on, but cannot begin a contact.
            if (trigger && distance > 0) continue;
            // Halfway between the two surfaces: where they meet, however deep they overlap.
            const btVector3 where = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
            const ContactPoint contact{FromBt(where), FromBt(pt.m_normalWorldOnB), distance};
            const engine::Vec3 impulse = FromBt(pt.m_normalWorldOnB * pt.getAppliedImpulse());
            // Second object relative to the first: a body falling at 3 as the first, onto a still
            // second, gives +3 upwards, along the normal.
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
        // A sleeping body has not moved, so previous catches up and Interpolate leaves it alone.
        if (!body.isActive()) {
            entry->previous = entry->current;
            continue;
        }
        const Pose bodyPose = FromBt(body.getWorldTransform());
        // Checked before current is replaced, so the last good pose is still there to return to.
        if (!Finite(bodyPose) || !Finite(FromBt(body.getLinearVelocity()))) {
            engine::Log::Error("Rigidbody '", rb.gameObject().name(), "': the simulation produced a pose that is not a number; the body is put back at rest");
            // Entries hold the object's pose while Bullet holds the centre of mass, hence the
            // offset.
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
            // Has to be read before the state is overwritten below; SyncFromTransforms uses it
            // when the game moves the body back.
            entry->keepAwake = body.getActivationState() == DISABLE_DEACTIVATION;
            entry->previous = entry->current;
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            body.forceActivationState(DISABLE_SIMULATION);
            fellOut.emplace_back(&rb);
        }
    }
}

// Shows the object between the last two steps: from y 2 to y 3, alpha 0.25 gives 2.25. The
// simulated body itself is not touched.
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
        // Without this the next sync would take the blended pose for a move by the game and pull
        // the body back to it.
        entry->written = ObjectPose(t);
    }
}

}  // namespace physics::detail
