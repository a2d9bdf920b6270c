// The running components (active in the hierarchy and enabled) of each class, kept up to date as
// components are enabled and disabled, so the frame's lookups (the renderer's meshes and
// particles, the active camera, light and render settings, the canvases) read a short list
// instead of walking every object of every loaded scene. Inactive objects (a theme not shown)
// are in no list and cost nothing.
//
// A list holds the components of one class (`Component::ListedAs`: their own class, or a base
// that lists its subclasses with it), in the order they were enabled; a disabled one leaves a gap that is closed at the end of the frame, so a list can be
// walked while components are enabled or disabled: one enabled during the walk is not visited.
#pragma once

#include <cstddef>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;

class ComponentLists {
public:
    void Add(Component& component);
    void Remove(Component& component);
    // Closes the gaps left by removals (slots change: only between frames).
    void Compact();
    // The list for one class, gaps included; null when none was ever enabled.
    const std::vector<Component*>* Find(std::type_index type) const;

private:
    struct List {
        std::vector<Component*> items;
        bool gaps = false;
    };
    std::unordered_map<std::type_index, List> lists_;
};

// The running components of class T, walked with a range-for. Gaps, components enabled after the
// walk began and components whose destruction is queued are skipped.
template <typename T>
class RunningComponents {
public:
    explicit RunningComponents(const std::vector<Component*>* items)
        : items_(items), count_(items ? items->size() : 0) {}

    class iterator {
    public:
        iterator(const std::vector<Component*>* items, std::size_t at, std::size_t end)
            : items_(items), at_(at), end_(end) {
            Skip();
        }
        T* operator*() const { return static_cast<T*>((*items_)[at_]); }
        iterator& operator++() {
            ++at_;
            Skip();
            return *this;
        }
        bool operator!=(const iterator& other) const { return at_ != other.at_; }

    private:
        void Skip();
        const std::vector<Component*>* items_;
        std::size_t at_, end_;
    };

    iterator begin() const { return {items_, 0, count_}; }
    iterator end() const { return {items_, count_, count_}; }
    bool empty() const { return !(begin() != end()); }
    T* first() const { return empty() ? nullptr : *begin(); }

private:
    const std::vector<Component*>* items_;
    std::size_t count_;
};

bool IsListedAndLive(const Component* component);

template <typename T>
void RunningComponents<T>::iterator::Skip() {
    while (at_ < end_ && !IsListedAndLive((*items_)[at_])) ++at_;
}

}  // namespace engine
