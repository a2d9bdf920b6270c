// A triangle mesh in the object's local space, for static level geometry (a mesh under a
// moving Rigidbody collides, but only against convex shapes). Without triangles of its own it
// takes the primitive shapes of its object's MeshRenderer when it enters the simulation.
#pragma once

#include <cstdint>
#include <vector>

#include "physics/Collider.h"

namespace physics {

struct Triangle {
    engine::Vec3 a, b, c;
};

class MeshCollider : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::vector<Triangle> triangles);

    const std::vector<Triangle>& triangles() const { return triangles_; }
    void SetTriangles(std::vector<Triangle> triangles);
    // Indexed form: every three indices into `vertices` make one triangle; indices out of
    // range are refused with an error and nothing changes.
    void SetTriangles(const std::vector<engine::Vec3>& vertices, const std::vector<std::uint32_t>& indices);
    // Rebuilds the triangles from the MeshRenderers of this object (and of its descendants,
    // placed relative to this object, when asked), active or not.
    void BuildFromRenderers(bool includeChildren = false);

protected:
    void OnEnable() override;

private:
    detail::ShapeData BuildShape(engine::Vec3 scale) const override;

    std::vector<Triangle> triangles_;
};

}  // namespace physics
