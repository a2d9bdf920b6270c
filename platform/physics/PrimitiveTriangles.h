// The triangles of the renderer's primitive shapes (engine/scene3d/MeshRenderer.h), in the
// shape's own unit-sized space, coarse enough for collision.
#pragma once

#include <vector>

#include "engine/scene3d/MeshRenderer.h"
#include "physics/MeshCollider.h"

namespace physics {

std::vector<Triangle> PrimitiveTriangles(engine::PrimitiveMesh mesh);

}  // namespace physics
