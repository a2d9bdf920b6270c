// One notification of a network, with any number of handlers. A handler given an owner is
// dropped once the owner is destroyed, so a listener that goes away without unsubscribing is
// never called. Handlers may subscribe or unsubscribe while the event is raised; those added
// then wait for the next raise.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"

namespace adsdk {

template <typename... Args>
class AdEvent {
public:
    using Handler = std::function<void(const Args&...)>;

    int Subscribe(const engine::Component& owner, Handler handler) {
        return Add(owner.GetLifetime().Watch(), true, std::move(handler));
    }
    int Subscribe(Handler handler) { return Add({}, false, std::move(handler)); }
    void Unsubscribe(int id) {
        std::erase_if(entries_, [id](const Entry& e) { return e.id == id; });
    }

    void Raise(const Args&... args) {
        std::erase_if(entries_, [](const Entry& e) { return e.owned && e.owner.expired(); });
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (!Subscribed(entry.id) || (entry.owned && entry.owner.expired())) continue;
            entry.handler(args...);
        }
    }

private:
    struct Entry {
        int id;
        std::weak_ptr<char> owner;
        bool owned;
        Handler handler;
    };

    int Add(std::weak_ptr<char> owner, bool owned, Handler handler) {
        entries_.push_back({nextId_, std::move(owner), owned, std::move(handler)});
        return nextId_++;
    }
    bool Subscribed(int id) const {
        for (const Entry& e : entries_) {
            if (e.id == id) return true;
        }
        return false;
    }

    std::vector<Entry> entries_;
    int nextId_ = 1;
};

}  // namespace adsdk
