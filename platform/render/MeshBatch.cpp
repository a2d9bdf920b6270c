#include "render/MeshBatch.h"

#include <cstdint>

#include <algorithm>
#include <cmath>
#include <utility>

namespace render {
namespace {

// Rounds to nearest. Called a few times per vertex, so plain min and max rather than the
// library's NaN-aware calls.
std::uint8_t Byte(float channel) {
    return static_cast<std::uint8_t>(std::min(std::max(channel, 0.0f), 1.0f) * 255.0f + 0.5f);
}

constexpr std::uint32_t kNotPlaced = ~0u;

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

// The camera in the instance's own space, and whether the instance mirrors (which turns its
// triangles' winding, and so the side that faces out).
struct LocalView {
    float eye[3];
    bool mirrored;
};

LocalView ViewOf(const MeshInstance& instance, const float* camera) {
    // The normal matrix is the inverse transpose of the model's 3x3, so its transpose is the
    // inverse: eye = N^T (camera - translation). N is column-major: n[col * 3 + row].
    const float* n = instance.normal;
    const float d[3] = {camera[0] - instance.model[12], camera[1] - instance.model[13], camera[2] - instance.model[14]};
    LocalView view{};
    for (int i = 0; i < 3; ++i) view.eye[i] = n[i * 3] * d[0] + n[i * 3 + 1] * d[1] + n[i * 3 + 2] * d[2];
    const float det = n[0] * (n[4] * n[8] - n[7] * n[5]) - n[3] * (n[1] * n[8] - n[7] * n[2]) +
                      n[6] * (n[1] * n[5] - n[4] * n[2]);
    view.mirrored = det < 0;
    return view;
}

void Append(const LibraryMesh& mesh, const MeshInstance& instance, const Lighting& lighting, MeshBatch& batch,
            std::vector<std::uint32_t>& placedAt) {
    const float* m = instance.model;  // column-major
    const float* n = instance.normal;
    // Per channel: the colour in the dark (ambient only) and what full light adds to it.
    float dark[3], lit[3];
    for (int c = 0; c < 3; ++c) {
        dark[c] = instance.color[c] * lighting.ambient[c];
        lit[c] = instance.color[c] * lighting.light[c];
    }
    const std::uint8_t alpha = Byte(instance.color[3]);
    auto place = [&](std::uint32_t index) {
        std::uint32_t& at = placedAt[index];
        if (at != kNotPlaced) return at;
        const MeshVertex& v = mesh.data.vertices[index];
        const float* p = v.position;
        const float* q = v.normal;
        const float nx = n[0] * q[0] + n[3] * q[1] + n[6] * q[2];
        const float ny = n[1] * q[0] + n[4] * q[1] + n[7] * q[2];
        const float nz = n[2] * q[0] + n[5] * q[1] + n[8] * q[2];
        const float squared = nx * nx + ny * ny + nz * nz;
        const float facing = nx * lighting.toLight[0] + ny * lighting.toLight[1] + nz * lighting.toLight[2];
        const float diffuse = facing > 0 && squared > 0 ? facing / std::sqrt(squared) : 0.0f;
        at = static_cast<std::uint32_t>(batch.vertices.size());
        batch.vertices.push_back({{m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12],
                                   m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13],
                                   m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]},
                                  {instance.uv[0] + v.uv[0] * instance.uv[2], instance.uv[1] + v.uv[1] * instance.uv[3]},
                                  {Byte(dark[0] + lit[0] * diffuse), Byte(dark[1] + lit[1] * diffuse),
                                   Byte(dark[2] + lit[2] * diffuse), alpha}});
        return at;
    };

    // A triangle winds so that cross(b - a, c - a) points out of the surface; it faces the
    // camera when the camera is on that side of its plane, as the GPU's own culling decides.
    // The test holds in the mesh's own space, the sides swapped for a mirroring transform.
    placedAt.assign(mesh.data.vertices.size(), kNotPlaced);
    const LocalView view = ViewOf(instance, lighting.camera);
    const std::vector<std::uint32_t>& indices = mesh.data.indices;
    for (std::size_t t = 0; t < mesh.facePlanes.size(); ++t) {
        const std::array<float, 4>& plane = mesh.facePlanes[t];
        const float side = plane[0] * view.eye[0] + plane[1] * view.eye[1] + plane[2] * view.eye[2] - plane[3];
        if (view.mirrored ? side >= 0 : side <= 0) continue;
        const std::uint32_t a = place(indices[t * 3]), b = place(indices[t * 3 + 1]), c = place(indices[t * 3 + 2]);
        batch.indices.insert(batch.indices.end(), {a, b, c});
    }
}

LibraryMesh Prepare(MeshData data) {
    LibraryMesh mesh;
    auto at = [&](std::uint32_t index) {
        const float* p = data.vertices[index].position;
        return engine::Vec3{p[0], p[1], p[2]};
    };
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const engine::Vec3 a = at(data.indices[i]), b = at(data.indices[i + 1]), c = at(data.indices[i + 2]);
        const engine::Vec3 n = engine::Vec3::Cross(b - a, c - a);
        mesh.facePlanes.push_back({n.x, n.y, n.z, engine::Vec3::Dot(n, a)});
    }
    mesh.data = std::move(data);
    return mesh;
}

}  // namespace

MeshLibrary::MeshLibrary() {
    for (int kind = 0; kind < kPrimitiveMeshCount; ++kind) {
        for (int detail = 0; detail < kMeshDetailCount; ++detail) {
            meshes_[kind][detail] =
                Prepare(BuildPrimitive(static_cast<engine::PrimitiveMesh>(kind), detail));
        }
    }
}

void BuildBatches(const SceneFrame& frame, const MeshLibrary& meshes, std::vector<MeshBatch>& batches) {
    const Lighting lighting = LightingOf(frame);
    std::vector<std::uint32_t> placedAt;  // per mesh vertex: where it went in the batch
    std::size_t used = 0;
    // Found by index: a new batch may move the others.
    auto batchFor = [&](const std::string& texture, bool translucent, bool receivesShadows) {
        for (std::size_t i = 0; i < used; ++i) {
            if (batches[i].texture == texture && batches[i].translucent == translucent &&
                batches[i].receivesShadows == receivesShadows) {
                return i;
            }
        }
        if (used == batches.size()) batches.emplace_back();
        MeshBatch& batch = batches[used];
        batch.texture = texture;
        batch.translucent = translucent;
        batch.receivesShadows = receivesShadows;
        batch.vertices.clear();
        batch.indices.clear();
        return used++;
    };
    for (const MeshGroup& group : frame.groups) {
        std::size_t pass[2] = {SIZE_MAX, SIZE_MAX};  // opaque, translucent: made when first needed
        const LibraryMesh& mesh = meshes.Get(group.mesh, group.detail);
        for (const MeshInstance& instance : group.instances) {
            const bool translucent = instance.color[3] < 1.0f;
            std::size_t& batch = pass[translucent ? 1 : 0];
            if (batch == SIZE_MAX) batch = batchFor(group.texture, translucent, group.receivesShadows && !translucent);
            Append(mesh, instance, lighting, batches[batch], placedAt);
        }
    }
    batches.resize(used);
}

}  // namespace render
