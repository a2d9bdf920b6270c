#include "physics/BoxCollider.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "physics/PhysicsEntries.h"

namespace physics {

BoxCollider::BoxCollider(engine::Vec3 size, engine::Vec3 center) : size_(size) {
    // Not attached yet: nothing to name in the message.
    if (!detail::Finite(size) || size.x < 0 || size.y < 0 || size.z < 0) {
        engine::Log::Error("BoxCollider: ignored a size that is not a positive number");
        size_ = {1, 1, 1};
    }
    InitCenter(center);
}

void BoxCollider::SetSize(engine::Vec3 size) {
    if (!detail::Finite(size) || size.x < 0 || size.y < 0 || size.z < 0) {
        engine::Log::Error("BoxCollider '", gameObject().name(), "': ignored a size that is not a positive number");
        return;
    }
    size_ = size;
    ShapeChanged();
}

detail::ShapeData BoxCollider::BuildShape(engine::Vec3 scale) const {
    const btVector3 half = detail::ToBt(size_ * scale * 0.5f);
    auto box = std::make_unique<btBoxShape>(half);
    // Bullet keeps its margin inside the box; a thin slab needs a thinner one.
    const btScalar thinnest = std::min({half.x(), half.y(), half.z()});
    box->setMargin(std::min<btScalar>(0.04f, std::max<btScalar>(thinnest * 0.5f, 0.001f)));
    return {std::move(box), nullptr};
}

}  // namespace physics
