// A sphere of `radius` around `center`; the largest axis of the object's scale scales it.
#pragma once

#include "physics/Collider.h"

namespace physics {

class SphereCollider : public Collider {
public:
    explicit SphereCollider(float radius = 0.5f, engine::Vec3 center = {});

    float radius() const { return radius_; }
    void SetRadius(float radius);

private:
    detail::ShapeData BuildShape(engine::Vec3 scale) const override;

    float radius_;
};

}  // namespace physics
