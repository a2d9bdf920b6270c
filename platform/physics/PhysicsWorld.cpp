/*
 * Checks the arguments of the public calls, keeps the settings in WorldState and passes component
 * changes on to it. FixedStep steps the simulation, writes the poses back and only then turns the
 * recorded events into component callbacks, so handlers run outside Bullet's step. Handlers may
 * destroy or switch off what they are told about, so delivery goes through handles and looks at
 * them again before each call. AfterRoutines blends the last two poses for drawing.
 */
#include "physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "physics/Collider.h"
#include "physics/Rigidbody.h"
#include "physics/WorldState.h"

namespace physics {
namespace {

// Whether a collider may still take part in events. The walk starts at its own object and goes up
// to the root, because the one queued for destruction may be a parent.
bool Live(const Collider* c) {
    if (!c || !c->inSimulation() || c->isDestroyQueued()) return false;
    for (const engine::Transform* t = &c->transform(); t; t = t->parent()) {
        if (t->gameObject().IsDestroyQueued()) return false;
    }
    return true;
}

// The objects that hear about a collider's events: its own, and its rigidbody's when that is
// another object.
std::vector<engine::GameObject*> Receivers(const Collider& c) {
    std::vector<engine::GameObject*> out{&c.gameObject()};
    if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->gameObject() != &c.gameObject()) {
        out.push_back(&rb->gameObject());
    }
    return out;
}

// Calls `call` on the components of each object that hears about `self`. The checks differ in
// reach: a side that is no longer live ends the whole delivery, an inactive receiver ends only its
// own turn, and a component that is gone is skipped.
template <typename Call>
void SendTo(const Collider& self, const Collider& other, Call call) {
    const engine::Handle<Collider> selfHandle(const_cast<Collider*>(&self));
    const engine::Handle<Collider> otherHandle(const_cast<Collider*>(&other));
    for (engine::GameObject* receiver : Receivers(self)) {
        const engine::Handle<engine::GameObject> object(receiver);
        std::vector<engine::Handle<engine::Component>> components;
        // Handles are collected first, since a handler may add or remove components and so change
        // the list being walked.
        for (const auto& c : receiver->components()) components.emplace_back(c.get());
        for (auto& handle : components) {
            // A handler may switch off, deactivate or destroy either side: stop delivering then.
            if (!Live(selfHandle.get()) || !Live(otherHandle.get())) return;
            if (!object || !object->activeInHierarchy()) break;
            engine::Component* component = handle.get();
            if (!component || component->isDestroyQueued()) continue;
            call(*component);
        }
    }
}

// Tells the event from one side. The recorded vectors fit side A, so B gets them negated: an
// impulse of (0, 5, 0) reaches B as (0, -5, 0). Contact normals flip as well, but contact
// positions stay the same.
Collision Describe(const detail::PhysicsEvent& e, Collider& other, bool fromA) {
    Collision collision;
    collision.collider = &other;
    collision.rigidbody = other.attachedRigidbody();
    const float sign = fromA ? 1.0f : -1.0f;
    collision.impulse = e.impulse * sign;
    collision.relativeVelocity = e.relativeVelocity * sign;
    collision.contacts = e.contacts;
    for (ContactPoint& p : collision.contacts) p.normal = p.normal * sign;
    return collision;
}

void Deliver(const detail::PhysicsEvent& e) {
    Collider* a = e.a.get();
    Collider* b = e.b.get();
    // This holds for exits too: OnTriggerExit is not sent when either collider has left the
    // simulation or is queued for destruction.
    if (!Live(a) || !Live(b)) return;
    using Kind = detail::PhysicsEvent::Kind;
    switch (e.kind) {
        case Kind::TriggerEnter:
            SendTo(*a, *b, [&](engine::Component& c) { c.OnTriggerEnter(*b); });
            SendTo(*b, *a, [&](engine::Component& c) { c.OnTriggerEnter(*a); });
            break;
        case Kind::TriggerExit:
            SendTo(*a, *b, [&](engine::Component& c) { c.OnTriggerExit(*b); });
            SendTo(*b, *a, [&](engine::Component& c) { c.OnTriggerExit(*a); });
            break;
        case Kind::CollisionEnter: {
            const Collision onA = Describe(e, *b, true);
            SendTo(*a, *b, [&](engine::Component& c) { c.OnCollisionEnter(onA); });
            const Collision onB = Describe(e, *a, false);
            SendTo(*b, *a, [&](engine::Component& c) { c.OnCollisionEnter(onB); });
            break;
        }
    }
}

}  // namespace

PhysicsWorld::PhysicsWorld() : state_(std::make_unique<detail::WorldState>()) {}

// Defined here because the unique_ptr needs the full WorldState type to delete it, and the header
// only declares that type.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() { return engine::Engine::Get().System<PhysicsWorld>(); }

void PhysicsWorld::SetGravity(engine::Vec3 gravity) {
    if (!detail::Finite(gravity)) {
        engine::Log::Error("PhysicsWorld: ignored a gravity that is not a number");
        return;
    }
    state_->gravity = gravity;
    state_->world.setGravity(detail::ToBt(gravity));
    // Bullet's world setter passes over sleeping bodies, so each body that uses gravity gets the
    // value directly and is woken. Otherwise a crate asleep on the floor would stay there after
    // gravity was turned upwards.
    for (auto& b : state_->bodies) {
        if (b->inWorld && b->rigidbody->useGravity()) {
            b->body->setGravity(detail::ToBt(gravity));
            b->body->activate(true);
        }
    }
}

engine::Vec3 PhysicsWorld::gravity() const { return state_->gravity; }

void PhysicsWorld::SetKillHeight(float y) {
    // NaN would make every height comparison false. Infinities are let through, and with negative
    // infinity no body can be below the limit.
    if (std::isnan(y)) {
        engine::Log::Error("PhysicsWorld: ignored a kill height that is not a number");
        return;
    }
    state_->killHeight = y;
}

float PhysicsWorld::killHeight() const { return state_->killHeight; }

void PhysicsWorld::SetSubsteps(int substeps) {
    // A refused value leaves the old setting in place. At a fixed step of 0.02 s, 2 substeps last
    // 0.01 s each and 16 last 0.00125 s.
    if (substeps < 1 || substeps > 16) {
        engine::Log::Error("PhysicsWorld: substeps must be 1 to 16, not ", substeps);
        return;
    }
    state_->substeps = substeps;
}

int PhysicsWorld::substeps() const { return state_->substeps; }

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) {
        engine::Log::Error("PhysicsWorld: no layer pair ", layerA, ", ", layerB, " (layers are 0 to 31)");
        return;
    }
    // Each layer has a row of the layers it meets, and both rows must agree. Ignoring 3 and 5
    // clears bit 5 in row 3 and bit 3 in row 5, which lets GetIgnoreLayerCollision read just one
    // of them.
    auto set = [&](int from, int to) {
        if (ignore) {
            state_->collidesWith[static_cast<std::size_t>(from)] &= ~LayerBit(to);
        } else {
            state_->collidesWith[static_cast<std::size_t>(from)] |= LayerBit(to);
        }
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Bullet asks the pair filter when two objects begin to overlap, so changing the matrix alone
    // would not reach pairs that already do.
    state_->Refilter();
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    // An unknown layer counts as not ignored, and nothing is logged.
    if (layerA < 0 || layerA >= kLayerCount || layerB < 0 || layerB >= kLayerCount) return false;
    return (state_->collidesWith[static_cast<std::size_t>(layerA)] & LayerBit(layerB)) == 0;
}

PhysicsWorld::SubscriptionId PhysicsWorld::SubscribeFellOutOfWorld(std::function<void(Rigidbody&)> handler) {
    // Step callbacks draw from the same counter, so an id passed to the wrong remove call matches
    // nothing there.
    const SubscriptionId id = state_->nextSubscription++;
    state_->fellOutHandlers.emplace_back(id, std::move(handler));
    return id;
}

void PhysicsWorld::UnsubscribeFellOutOfWorld(SubscriptionId id) {
    std::erase_if(state_->fellOutHandlers, [&](const auto& h) { return h.first == id; });
}

PhysicsWorld::SubscriptionId PhysicsWorld::AddStepCallback(std::function<void(float)> callback) {
    const SubscriptionId id = state_->nextSubscription++;
    state_->stepCallbacks.emplace_back(id, std::move(callback));
    return id;
}

void PhysicsWorld::RemoveStepCallback(SubscriptionId id) {
    std::erase_if(state_->stepCallbacks, [&](const auto& h) { return h.first == id; });
}

void PhysicsWorld::SyncTransforms() {
    state_->Flush();
    state_->SyncFromTransforms();
}

void PhysicsWorld::FixedStep(float dt) {
    if (dt <= 0) return;
    state_->Step(dt);
    // Poses are written back before any event goes out, so handlers read transforms that match the
    // finished step.
    state_->WriteBack();

    for (const detail::PhysicsEvent& e : state_->contacts.TakeEvents()) Deliver(e);
    // The list is emptied before any handler runs, so bodies recorded from then on are kept for a
    // later pass. The clear is needed because a moved-from vector is not guaranteed to be empty.
    auto fell = std::move(state_->fellOut);
    state_->fellOut.clear();
    for (auto& handle : fell) {
        Rigidbody* rb = handle.get();
        if (!rb) continue;
        if (state_->fellOutHandlers.empty()) {
            engine::Log::Warning("'", rb->gameObject().name(), "' fell below the kill height and was stopped");
            continue;
        }
        // Handlers may subscribe or unsubscribe while they run, which would upset a loop over the
        // live list. One removed midway is still called for this body.
        auto handlers = state_->fellOutHandlers;
        for (auto& [id, fn] : handlers) {
            // An earlier handler may have destroyed the body, which would leave `rb` dangling.
            if (!handle) break;
            fn(*rb);
        }
    }
}

void PhysicsWorld::AfterRoutines() {
    const auto& time = engine::Engine::Get().time();
    if (time.fixedDeltaTime <= 0) return;
    // The share of a fixed step that has built up since the last one. With 0.005 s left over and
    // steps of 0.02 s, alpha is 0.25, a quarter of the way from the previous pose to the current
    // one.
    const float alpha = std::clamp(static_cast<float>(time.fixedAccumulator / time.fixedDeltaTime), 0.0f, 1.0f);
    state_->Interpolate(alpha);
}

void PhysicsWorld::Add(Collider& collider) { state_->AddCollider(collider); }
void PhysicsWorld::Remove(Collider& collider) {
    // A component that was never added has no entry, which makes this call and those below do
    // nothing.
    if (collider.entry_) state_->RemoveCollider(*collider.entry_);
}
void PhysicsWorld::Forget(Collider& collider) {
    if (collider.entry_) state_->ForgetCollider(*collider.entry_);
}
void PhysicsWorld::Changed(Collider& collider) {
    // Only a live entry is marked for rebuilding; a change to a collider outside the simulation is
    // passed over here.
    if (collider.entry_ && collider.entry_->live) state_->MarkDirty(*collider.entry_);
}
void PhysicsWorld::Add(Rigidbody& body) { state_->AddBody(body); }
void PhysicsWorld::Remove(Rigidbody& body) {
    if (body.entry_) state_->RemoveBody(*body.entry_);
}
void PhysicsWorld::Forget(Rigidbody& body) {
    if (body.entry_) state_->ForgetBody(*body.entry_);
}
void PhysicsWorld::Changed(Rigidbody& body) {
    if (body.entry_ && body.entry_->live) state_->MarkDirty(*body.entry_);
}

}  // namespace physics
