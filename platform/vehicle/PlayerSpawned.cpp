#include "vehicle/PlayerSpawned.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace vehicle {
namespace {

struct Subscription {
    SubscriptionId id;
    std::shared_ptr<PlayerSpawned::Handler> handler;
};

struct Subscribers {
    std::vector<Subscription> list;
    SubscriptionId next = 1;
};

Subscribers& State() {
    static Subscribers state;
    return state;
}

}  // namespace

SubscriptionId PlayerSpawned::Subscribe(Handler handler) {
    auto& state = State();
    SubscriptionId id = state.next++;
    state.list.push_back({id, std::make_shared<Handler>(std::move(handler))});
    return id;
}

void PlayerSpawned::Unsubscribe(SubscriptionId id) {
    std::erase_if(State().list, [id](const Subscription& s) { return s.id == id; });
}

void PlayerSpawned::Raise(VehicleController& vehicle) {
    // A snapshot, so handlers that change the list do not disturb this call; one removed
    // by an earlier handler is skipped.
    std::vector<Subscription> snapshot = State().list;
    for (const Subscription& s : snapshot) {
        const auto& live = State().list;
        bool stillSubscribed = std::any_of(live.begin(), live.end(),
                                           [&](const Subscription& l) { return l.id == s.id; });
        if (stillSubscribed && *s.handler) (*s.handler)(vehicle);
    }
}

}  // namespace vehicle
