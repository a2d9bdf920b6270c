// Vertex data of the primitive meshes a MeshRenderer names, built once on the CPU.
// Shapes and sizes are described in engine/scene3d/MeshRenderer.h. Triangles wind so that
// cross(b - a, c - a) points out of the surface.
#pragma once

#include <cstdint>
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

// Round shapes have fewer segments the farther they are from the camera; flat ones are the
// same at every level.
enum class MeshDetail { Near, Far, Distant };
constexpr int kMeshDetailCount = 3;

MeshData BuildPrimitive(engine::PrimitiveMesh mesh, MeshDetail detail);

}  // namespace render
