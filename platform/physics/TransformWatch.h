// Tells cheaply whether a transform's world pose or scale may have changed since the last look,
// by comparing the local change counts of it and its ancestors (their local values where a
// RectTransform derives them) instead of working the world values out, which costs most of a
// physics step in a level of a few hundred static colliders.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math.h"
#include "engine/Transform.h"

namespace physics::detail {

class TransformWatch {
public:
    // True the first time and whenever anything up the hierarchy differs; remembers the values.
    bool Update(const engine::Transform& transform) {
        bool changed = false;
        std::size_t depth = 0;
        for (const engine::Transform* t = &transform; t; t = t->parent(), ++depth) {
            const Link now = t->rect() ? Link{t, 0, t->localPosition(), t->localRotation(), t->localScale()}
                                       : Link{t, t->localChanges(), {}, {}, {}};
            if (depth == links_.size()) {
                links_.push_back(now);
                changed = true;
            } else if (!(links_[depth] == now)) {
                links_[depth] = now;
                changed = true;
            }
        }
        if (depth != links_.size()) {
            links_.resize(depth);
            changed = true;
        }
        return changed;
    }
    void Reset() { links_.clear(); }

private:
    struct Link {
        const engine::Transform* transform;
        std::uint32_t changes;
        engine::Vec3 position;
        engine::Quat rotation;
        engine::Vec3 scale;
        bool operator==(const Link&) const = default;
    };
    std::vector<Link> links_;
};

}  // namespace physics::detail
