// Tells cheaply whether a transform's world pose or scale may have changed since the last look,
// from the count the transform keeps of the times its world values went stale, instead of working
// the world values out, which costs most of a physics step in a level of a few hundred static
// colliders.
#pragma once

#include <cstdint>

#include "engine/Transform.h"

namespace physics::detail {

class TransformWatch {
public:
    // True the first time and whenever the world values may differ from the last look.
    bool Update(const engine::Transform& transform) {
        // Below a RectTransform the transform keeps no count: it may have changed at any time.
        if (transform.followsLayout()) return true;
        // Reading the position brings the world values up to date, so the count rises again
        // at the next change.
        transform.position();
        const bool changed = seen_ != &transform || changes_ != transform.worldChanges();
        seen_ = &transform;
        changes_ = transform.worldChanges();
        return changed;
    }
    void Reset() { seen_ = nullptr; }

private:
    const engine::Transform* seen_ = nullptr;
    std::uint32_t changes_ = 0;
};

}  // namespace physics::detail
