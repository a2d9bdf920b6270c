#include "render/MeshBatch.h"

#include <cmath>

namespace render {
namespace {

std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::fmin(std::fmax(channel, 0.0f), 1.0f) * 255.0f));
}

void Append(const MeshData& mesh, const MeshInstance& instance, MeshBatch& batch) {
    const float* m = instance.model;  // column-major
    const float* n = instance.normal;
    const std::uint8_t color[4] = {Byte(instance.color[0]), Byte(instance.color[1]), Byte(instance.color[2]),
                                   Byte(instance.color[3])};
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    for (const MeshVertex& v : mesh.vertices) {
        const float* p = v.position;
        const float* q = v.normal;
        batch.vertices.push_back({{m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12],
                                   m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13],
                                   m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]},
                                  {n[0] * q[0] + n[3] * q[1] + n[6] * q[2], n[1] * q[0] + n[4] * q[1] + n[7] * q[2],
                                   n[2] * q[0] + n[5] * q[1] + n[8] * q[2]},
                                  {v.uv[0], v.uv[1]},
                                  {color[0], color[1], color[2], color[3]}});
    }
    for (std::uint32_t index : mesh.indices) batch.indices.push_back(base + index);
}

}  // namespace

MeshLibrary::MeshLibrary() {
    for (int kind = 0; kind < kPrimitiveMeshCount; ++kind) {
        for (int detail = 0; detail < kMeshDetailCount; ++detail) {
            meshes_[kind][detail] = BuildPrimitive(static_cast<engine::PrimitiveMesh>(kind), static_cast<MeshDetail>(detail));
        }
    }
}

void BuildBatches(const SceneFrame& frame, const MeshLibrary& meshes, std::vector<MeshBatch>& batches) {
    std::size_t used = 0;
    for (const MeshGroup& group : frame.groups) {
        MeshBatch* batch = nullptr;
        for (std::size_t i = 0; i < used && !batch; ++i) {
            if (batches[i].texture == group.texture) batch = &batches[i];
        }
        if (!batch) {
            if (used == batches.size()) batches.emplace_back();
            batch = &batches[used++];
            batch->texture = group.texture;
            batch->vertices.clear();
            batch->indices.clear();
        }
        const MeshData& mesh = meshes.Get(group.mesh, group.detail);
        for (const MeshInstance& instance : group.instances) Append(mesh, instance, *batch);
    }
    batches.resize(used);
}

}  // namespace render
