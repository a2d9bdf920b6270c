/*
 * Each component stores its own index in its class list, so adding and removing need no search.
 * Removal only blanks the entry, which keeps the other indices valid until Compact renumbers them.
 */
#include "engine/ComponentLists.h"

#include "engine/GameObject.h"

namespace engine {

bool IsListedAndLive(const Component* component) {
    return component && !component->isDestroyQueued() && !component->gameObject().IsDestroyQueued();
}

void ComponentLists::Add(Component& component) {
    // A slot of 0 or more means it is already listed, so a repeated Add does nothing.
    if (component.listSlot_ >= 0) return;
    List& list = lists_[component.ListedAs()];
    component.listSlot_ = static_cast<int>(list.items.size());
    list.items.push_back(&component);
}

void ComponentLists::Remove(Component& component) {
    if (component.listSlot_ < 0) return;
    List& list = lists_.at(component.ListedAs());
    list.items[static_cast<std::size_t>(component.listSlot_)] = nullptr;
    list.gaps = true;
    component.listSlot_ = -1;
}

void ComponentLists::Compact() {
    for (auto& [type, list] : lists_) {
        if (!list.gaps) continue;
        std::size_t out = 0;
        for (Component* c : list.items) {
            if (!c) continue;
            c->listSlot_ = static_cast<int>(out);
            // Order is kept: A, gap, C becomes A, C, and C moves from slot 2 to 1.
            list.items[out++] = c;
        }
        list.items.resize(out);
        list.gaps = false;
    }
}

const std::vector<Component*>* ComponentLists::Find(std::type_index type) const {
    auto it = lists_.find(type);
    return it == lists_.end() ? nullptr : &it->second.items;
}

}  // namespace engine
