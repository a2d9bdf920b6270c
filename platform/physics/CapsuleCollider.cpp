/*
 * Checks a capsule's dimensions and builds its Bullet shape. The size setters keep the old value
 * when the new one is negative or not finite; otherwise they store it and call ShapeChanged, and
 * BuildShape works from the stored values.
 */
#include "physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "physics/PhysicsEntries.h"

namespace physics {

CapsuleCollider::CapsuleCollider(float radius, float height, CapsuleAxis axis)
    : radius_(radius), height_(height), axis_(axis) {
    // One bad value resets both: radius 0.2 with a NaN height becomes 0.5 and 2. Zero is accepted.
    if (!std::isfinite(radius) || radius < 0 || !std::isfinite(height) || height < 0) {
        engine::Log::Error("CapsuleCollider: ignored a radius or height that is not a positive number");
        radius_ = 0.5f;
        height_ = 2.0f;
    }
}

void CapsuleCollider::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius < 0) {
        engine::Log::Error("CapsuleCollider '", gameObject().name(), "': ignored a radius that is not a positive number");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
    if (!std::isfinite(height) || height < 0) {
        engine::Log::Error("CapsuleCollider '", gameObject().name(), "': ignored a height that is not a positive number");
        return;
    }
    height_ = height;
    ShapeChanged();
}

void CapsuleCollider::SetAxis(CapsuleAxis axis) {
    axis_ = axis;
    ShapeChanged();
}

detail::ShapeData CapsuleCollider::BuildShape(engine::Vec3 scale) const {
    const float s[3] = {scale.x, scale.y, scale.z};
    const int along = static_cast<int>(axis_);
    // For Y these are z and x. A capsule's cross-section is round, so the larger scale counts.
    const float across = std::max(s[(along + 1) % 3], s[(along + 2) % 3]);
    const float radius = radius_ * across;
    // Bullet wants the length between the cap centres. Radius 0.5 and height 2 give 1 at scale 1;
    // at scale (1, 1, 3) the radius becomes 1.5 and 2 - 3 is clamped to 0, a sphere.
    const float straight = std::max(0.0f, height_ * s[along] - 2.0f * radius);
    std::unique_ptr<btCollisionShape> shape;
    switch (axis_) {
        case CapsuleAxis::X: shape = std::make_unique<btCapsuleShapeX>(radius, straight); break;
        case CapsuleAxis::Y: shape = std::make_unique<btCapsuleShape>(radius, straight); break;
        case CapsuleAxis::Z: shape = std::make_unique<btCapsuleShapeZ>(radius, straight); break;
    }
    return {std::move(shape), nullptr};
}

}  // namespace physics
