// A capsule along one local axis: `height` end to end including the round caps, so a height
// below twice the radius makes a sphere.
#pragma once

#include "physics/Collider.h"

namespace physics {

enum class CapsuleAxis { X = 0, Y = 1, Z = 2 };

class CapsuleCollider : public Collider {
public:
    explicit CapsuleCollider(float radius = 0.5f, float height = 2.0f, CapsuleAxis axis = CapsuleAxis::Y);

    float radius() const { return radius_; }
    float height() const { return height_; }
    CapsuleAxis axis() const { return axis_; }
    void SetRadius(float radius);
    void SetHeight(float height);
    void SetAxis(CapsuleAxis axis);

private:
    detail::ShapeData BuildShape(engine::Vec3 scale) const override;

    float radius_;
    float height_;
    CapsuleAxis axis_;
};

}  // namespace physics
