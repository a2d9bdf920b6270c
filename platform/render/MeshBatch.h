// Mesh instances merged into world-space vertex buffers, one per texture, rebuilt every frame
// on the CPU. A software rasteriser pays per draw and per instance, not per vertex it is
// handed, so a few large draws beat thousands of small or instanced ones.
//
// The CPU also does the work that would otherwise run per vertex and per triangle inside the
// rasteriser on the submitting thread: triangles facing away from the camera are left out, and
// so are the vertices only they use; each vertex arrives lit (the directional light and ambient
// are baked into its colour). What the shaders still do is project and fog.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "render/PrimitiveMeshes.h"
#include "render/SceneFrame.h"

namespace render {

struct BatchVertex {
    float position[3];      // world space
    float uv[2];
    std::uint8_t color[4];  // the material colour under the frame's light; alpha kept
};

struct MeshBatch {
    std::string texture;  // empty: plain colour
    // Instances whose colour is not fully opaque (a ghost): drawn after the rest, blended, and
    // without writing depth, so what stands behind them shows through.
    bool translucent = false;
    bool receivesShadows = false;  // drawn with the sun's shadow map (opaque batches only)
    std::vector<BatchVertex> vertices;   // those of the camera-facing triangles
    std::vector<std::uint32_t> indices;  // the camera-facing triangles
};

// A primitive at one level of detail, with each triangle's plane in the mesh's own space
// (the unnormalised outward normal n and n . a), so culling needs no per-triangle cross product.
struct LibraryMesh {
    MeshData data;
    std::vector<std::array<float, 4>> facePlanes;  // one per triangle
};

// The primitives' vertex data at every level of detail, built once.
class MeshLibrary {
public:
    MeshLibrary();
    const LibraryMesh& Get(engine::PrimitiveMesh mesh, int detail) const {
        return meshes_[static_cast<int>(mesh)][detail];
    }

private:
    LibraryMesh meshes_[kPrimitiveMeshCount][kMeshDetailCount];
};

// Fills `batches` (reusing its storage) from the frame's groups, keeping their order, lit by
// the frame's light and ambient and culled against its camera position. Translucent instances
// and groups that receive shadows go into batches of their own.
void BuildBatches(const SceneFrame& frame, const MeshLibrary& meshes, std::vector<MeshBatch>& batches);

}  // namespace render
