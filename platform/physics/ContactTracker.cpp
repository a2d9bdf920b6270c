/*
 * Remembers touching pairs from one step to the next and queues events when that changes. A step
 * runs BeginStep, then Touch for each contact, then EndStep: Touch stamps the pair with the step's
 * serial, and EndStep reads an older stamp as no contact in this step. TakeEvents must not come
 * between two Touch calls of a step, since a new pair holds an index into the queue.
 */
#include "physics/ContactTracker.h"

#include "physics/PhysicsEntries.h"

namespace physics::detail {

void ContactTracker::Touch(ColliderEntry& first, ColliderEntry& second, bool trigger, bool canOpen,
                           const ContactPoint& contact, engine::Vec3 impulseOnFirst, engine::Vec3 relativeVelocity) {
    ColliderEntry* a = &first;
    ColliderEntry* b = &second;
    ContactPoint point = contact;
    // The lower id goes first, so 7 and 3 share the key (3, 7) in either order; swapping sides
    // reverses each vector.
    if (a->id > b->id) {
        std::swap(a, b);
        point.normal = -point.normal;
        impulseOnFirst = -impulseOnFirst;
        relativeVelocity = -relativeVelocity;
    }
    const std::pair<std::uint64_t, std::uint64_t> key{a->id, b->id};
    auto found = pairs_.find(key);
    if (found == pairs_.end() && !canOpen) return;
    auto [it, inserted] = pairs_.try_emplace(key, Pair{a, b, trigger});
    Pair& pair = it->second;
    if (!inserted) {
        // First contact of a known pair in this step: it refreshes the stamp and ends a suspension
        // without a new enter.
        if (pair.seen != serial_) {
            pair.suspended = false;
            pair.seen = serial_;
            pair.hasEvent = false;
            return;
        }
        // Later contacts of a pair opened in this step join its enter event; the relative velocity
        // stays that of the first.
        if (pair.hasEvent && !trigger) {
            PhysicsEvent& event = events_[pair.event];
            event.contacts.push_back(point);
            event.impulse += impulseOnFirst;
        }
        return;
    }
    pair.seen = serial_;
    PhysicsEvent event{trigger ? PhysicsEvent::Kind::TriggerEnter : PhysicsEvent::Kind::CollisionEnter,
                       a->handle, b->handle, {}, {}, {}};
    if (!trigger) {
        event.contacts.push_back(point);
        event.impulse = impulseOnFirst;
        event.relativeVelocity = relativeVelocity;
    }
    pair.event = events_.size();
    pair.hasEvent = true;
    events_.push_back(std::move(event));
}

void ContactTracker::EndStep() {
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& pair = it->second;
        if (pair.seen == serial_) {
            ++it;
            continue;
        }
        if (pair.suspended) {
            // Back in the simulation and not touching: forgotten without an exit.
            if (pair.a->live && pair.b->live) {
                it = pairs_.erase(it);
            } else {
                ++it;
            }
            continue;
        }
        // A solid pair is dropped without an event, and its next touch can be an enter again.
        if (pair.trigger) events_.push_back({PhysicsEvent::Kind::TriggerExit, pair.a->handle, pair.b->handle, {}, {}, {}});
        it = pairs_.erase(it);
    }
}

void ContactTracker::Suspend(const ColliderEntry& entry) {
    for (auto& [key, pair] : pairs_) {
        if (pair.a == &entry || pair.b == &entry) pair.suspended = true;
    }
}

void ContactTracker::Forget(const ColliderEntry& entry) {
    // Pairs hold raw pointers to entries, so this must run before the entry is freed.
    std::erase_if(pairs_, [&](const auto& kv) { return kv.second.a == &entry || kv.second.b == &entry; });
}

}  // namespace physics::detail
