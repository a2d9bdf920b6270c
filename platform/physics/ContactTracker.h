// Turns the contacts found after each internal step into enter and exit events: a pair of
// colliders reports an enter when it first touches and (for triggers) an exit when it stops.
// A pair whose collider was switched off is kept aside: touching again once it is back on is
// not a new enter, and having moved apart meanwhile is not an exit.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/Handle.h"
#include "physics/Collision.h"

namespace physics::detail {

struct ColliderEntry;

struct PhysicsEvent {
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter };
    Kind kind;
    engine::Handle<Collider> a, b;
    std::vector<ContactPoint> contacts;  // described from a
    engine::Vec3 impulse;                // on a
    engine::Vec3 relativeVelocity;       // b's minus a's
};

class ContactTracker {
public:
    void BeginStep() { ++serial_; }
    // `contact` is described from `first`: its normal points towards it. A contact that cannot
    // open a pair only keeps one that is already touching.
    void Touch(ColliderEntry& first, ColliderEntry& second, bool trigger, bool canOpen, const ContactPoint& contact,
               engine::Vec3 impulseOnFirst, engine::Vec3 relativeVelocity);
    void EndStep();
    // The collider left the simulation: its pairs wait for it without events.
    void Suspend(const ColliderEntry& entry);
    // The collider is gone for good.
    void Forget(const ColliderEntry& entry);

    std::vector<PhysicsEvent> TakeEvents() { return std::exchange(events_, {}); }

private:
    struct Pair {
        ColliderEntry* a;
        ColliderEntry* b;
        bool trigger;
        bool suspended = false;
        std::uint64_t seen = 0;
        std::size_t event = 0;  // the enter event made in step `seen`, to add more contacts to
        bool hasEvent = false;
    };

    std::map<std::pair<std::uint64_t, std::uint64_t>, Pair> pairs_;
    std::vector<PhysicsEvent> events_;
    std::uint64_t serial_ = 0;
};

}  // namespace physics::detail
