// Vertex data of the primitive meshes a MeshRenderer names, built once on the CPU.
// Shapes and sizes are described in engine/scene3d/MeshRenderer.h. Triangles wind so that
// cross(b - a, c - a) points out of the surface.
#pragma once

#include <cstdint>
#include <iterator>
#include <vector>

#include "engine/scene3d/MeshRenderer.h"

namespace render {

struct MeshVertex {
    float position[3];
    float normal[3];
    float uv[2];
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles
};

constexpr int kPrimitiveMeshCount = 6;

// Levels of detail, finest first: how many segments go around a round shape at each. Flat
// shapes are the same at every level.
constexpr int kMeshDetailSegments[] = {16, 12, 8, 6, 4};
constexpr int kMeshDetailCount = static_cast<int>(std::size(kMeshDetailSegments));

// How far, in pixels, a round shape's facets may stray from its true outline: the coarsest
// level within this is drawn.
constexpr float kMaxFacetErrorPixels = 1.2f;

// The level for a round shape whose curved surface has this radius on screen, in pixels.
int DetailForRadius(float radiusPixels);

// Whether the shape has curved surfaces, drawn at the levels of detail.
bool IsRound(engine::PrimitiveMesh mesh);

MeshData BuildPrimitive(engine::PrimitiveMesh mesh, int detail);

}  // namespace render
