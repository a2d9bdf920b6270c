/*
 * Supplies the Bullet sphere for a collider and keeps its radius finite and not negative. A
 * refused radius becomes 0.5 in the constructor, while SetRadius keeps the old one.
 */
#include "physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "physics/PhysicsEntries.h"

namespace physics {

SphereCollider::SphereCollider(float radius, engine::Vec3 center) : radius_(radius) {
    if (!std::isfinite(radius) || radius < 0) {
        engine::Log::Error("SphereCollider: ignored a radius that is not a positive number");
        radius_ = 0.5f;
    }
    InitCenter(center);
}

void SphereCollider::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0) {
        engine::Log::Error("SphereCollider '", gameObject().name(), "': ignored a radius that is not a positive number");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

detail::ShapeData SphereCollider::BuildShape(engine::Vec3 scale) const {
    // Bullet's sphere has a single radius, so a scale of (1, 3, 2) turns a radius of 0.5 into 1.5.
    const float largest = std::max({scale.x, scale.y, scale.z});
    return {std::make_unique<btSphereShape>(radius_ * largest), nullptr};
}

}  // namespace physics
