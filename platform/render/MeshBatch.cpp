#include "render/MeshBatch.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

// Rounds to nearest. Called a few times per vertex, so plain min and max rather than the
// library's NaN-aware calls.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::min(std::max(channel, 0.0f), 1.0f) * 255.0f + 0.5f);
}

// What every vertex of the frame is lit with.
struct Lighting {
    float toLight[3];  // unit vector against the light's travel
    float light[3];    // colour times intensity
    float ambient[3];
    float camera[3];
};

Lighting LightingOf(const SceneFrame& frame) {
    const engine::Vec3 to = -frame.lightDirection.Normalized();
    const engine::Color& l = frame.lightColor;
    const engine::Color& a = frame.environment.ambientLight;
    const engine::Vec3& c = frame.cameraPosition;
    return {{to.x, to.y, to.z}, {l.r, l.g, l.b}, {a.r, a.g, a.b}, {c.x, c.y, c.z}};
}

void Append(const MeshData& mesh, const MeshInstance& instance, const Lighting& lighting, MeshBatch& batch) {
    const float* m = instance.model;  // column-major
    const float* n = instance.normal;
    // Per channel: the colour in the dark (ambient only) and what full light adds to it.
    float dark[3], lit[3];
    for (int c = 0; c < 3; ++c) {
        dark[c] = instance.color[c] * lighting.ambient[c];
        lit[c] = instance.color[c] * lighting.light[c];
    }
    const std::uint8_t alpha = Byte(instance.color[3]);
    const auto base = static_cast<std::uint32_t>(batch.vertices.size());
    for (const MeshVertex& v : mesh.vertices) {
        const float* p = v.position;
        const float* q = v.normal;
        const float nx = n[0] * q[0] + n[3] * q[1] + n[6] * q[2];
        const float ny = n[1] * q[0] + n[4] * q[1] + n[7] * q[2];
        const float nz = n[2] * q[0] + n[5] * q[1] + n[8] * q[2];
        const float squared = nx * nx + ny * ny + nz * nz;
        const float facing = nx * lighting.toLight[0] + ny * lighting.toLight[1] + nz * lighting.toLight[2];
        const float diffuse = facing > 0 && squared > 0 ? facing / std::sqrt(squared) : 0.0f;
        batch.vertices.push_back({{m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12],
                                   m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13],
                                   m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]},
                                  {v.uv[0], v.uv[1]},
                                  {Byte(dark[0] + lit[0] * diffuse), Byte(dark[1] + lit[1] * diffuse),
                                   Byte(dark[2] + lit[2] * diffuse), alpha}});
    }
    // A triangle winds so that cross(b - a, c - a) points out of the surface; it faces the
    // camera when that normal points towards the camera, as the GPU's own culling decides.
    const BatchVertex* placed = batch.vertices.data() + base;
    const float* eye = lighting.camera;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const float* a = placed[mesh.indices[i]].position;
        const float* b = placed[mesh.indices[i + 1]].position;
        const float* c = placed[mesh.indices[i + 2]].position;
        const float ux = b[0] - a[0], uy = b[1] - a[1], uz = b[2] - a[2];
        const float vx = c[0] - a[0], vy = c[1] - a[1], vz = c[2] - a[2];
        const float cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
        if (cx * (eye[0] - a[0]) + cy * (eye[1] - a[1]) + cz * (eye[2] - a[2]) <= 0) continue;
        batch.indices.insert(batch.indices.end(), {base + mesh.indices[i], base + mesh.indices[i + 1],
                                                   base + mesh.indices[i + 2]});
    }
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
    const Lighting lighting = LightingOf(frame);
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
        for (const MeshInstance& instance : group.instances) Append(mesh, instance, lighting, *batch);
    }
    batches.resize(used);
}

}  // namespace render
