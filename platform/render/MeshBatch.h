// Mesh instances merged into world-space vertex buffers, one per texture, rebuilt every frame
// on the CPU. A software rasteriser pays per draw and per instance, not per vertex it is
// handed, so a few large draws beat thousands of small or instanced ones.
//
// The CPU also does the work that would otherwise run per vertex and per triangle inside the
// rasteriser on the submitting thread: each vertex arrives lit (the directional light and
// ambient are baked into its colour), and triangles facing away from the camera are left out
// of the index list. What the shaders still do is project and fog.
#pragma once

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
    std::vector<BatchVertex> vertices;
    std::vector<std::uint32_t> indices;  // the camera-facing triangles
};

// The primitives' vertex data at both levels of detail, built once.
class MeshLibrary {
public:
    MeshLibrary();
    const MeshData& Get(engine::PrimitiveMesh mesh, MeshDetail detail) const {
        return meshes_[static_cast<int>(mesh)][static_cast<int>(detail)];
    }

private:
    MeshData meshes_[kPrimitiveMeshCount][kMeshDetailCount];
};

// Fills `batches` (reusing its storage) from the frame's groups, keeping their order, lit by
// the frame's light and ambient and culled against its camera position.
void BuildBatches(const SceneFrame& frame, const MeshLibrary& meshes, std::vector<MeshBatch>& batches);

}  // namespace render
