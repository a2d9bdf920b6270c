// A box of `size` (before the object's scale) around `center`.
#pragma once

#include "physics/Collider.h"

namespace physics {

class BoxCollider : public Collider {
public:
    explicit BoxCollider(engine::Vec3 size = {1, 1, 1}, engine::Vec3 center = {});

    engine::Vec3 size() const { return size_; }
    void SetSize(engine::Vec3 size);

private:
    detail::ShapeData BuildShape(engine::Vec3 scale) const override;

    engine::Vec3 size_;
};

}  // namespace physics
