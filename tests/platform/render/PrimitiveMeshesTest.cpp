// The primitive meshes at every level of detail: closed convex shapes whose every triangle
// winds outwards (what back-face culling keeps depends on it), with normals that agree.
#include <gtest/gtest.h>

#include "render/PrimitiveMeshes.h"

namespace {

using engine::PrimitiveMesh;
using engine::Vec3;

Vec3 At(const render::MeshData& m, std::uint32_t index) {
    const float* p = m.vertices[index].position;
    return {p[0], p[1], p[2]};
}

TEST(PrimitiveMeshes, EveryTriangleWindsOutwardsAtEveryLevel) {
    for (int kind = 0; kind < render::kPrimitiveMeshCount; ++kind) {
        for (int detail = 0; detail < render::kMeshDetailCount; ++detail) {
            const auto mesh = static_cast<PrimitiveMesh>(kind);
            SCOPED_TRACE("kind " + std::to_string(kind) + ", level " + std::to_string(detail));
            const render::MeshData m = render::BuildPrimitive(mesh, detail);
            ASSERT_FALSE(m.indices.empty());
            ASSERT_EQ(m.indices.size() % 3, 0u);
            // A point strictly inside the convex shape: the mean of its corners.
            Vec3 inside{};
            for (std::uint32_t v = 0; v < m.vertices.size(); ++v) inside = inside + At(m, v);
            inside = inside * (1.0f / static_cast<float>(m.vertices.size()));
            for (std::size_t i = 0; i < m.indices.size(); i += 3) {
                const Vec3 a = At(m, m.indices[i]), b = At(m, m.indices[i + 1]), c = At(m, m.indices[i + 2]);
                const Vec3 n = Vec3::Cross(b - a, c - a);
                ASSERT_GT(n.Length(), 1e-6f) << "triangle " << i / 3 << " has no area";
                // Each solid is convex, so its triangles face away from a point inside; the
                // plane is flat and faces up.
                const Vec3 centroid = (a + b + c) * (1.0f / 3) - inside;
                if (mesh == PrimitiveMesh::Plane) {
                    EXPECT_GT(n.y, 0) << "triangle " << i / 3;
                } else {
                    EXPECT_GT(Vec3::Dot(n, centroid), 0) << "triangle " << i / 3;
                }
                const float* vn = m.vertices[m.indices[i]].normal;
                EXPECT_GT(Vec3::Dot(n, {vn[0], vn[1], vn[2]}), 0) << "triangle " << i / 3 << " against its normal";
            }
        }
    }
}

TEST(PrimitiveMeshes, RoundShapesHaveTheSegmentsOfTheirLevel) {
    // A cylinder: two triangles per side segment and n - 2 per end disc.
    for (int detail = 0; detail < render::kMeshDetailCount; ++detail) {
        const int n = render::kMeshDetailSegments[detail];
        const render::MeshData m = render::BuildPrimitive(PrimitiveMesh::Cylinder, detail);
        EXPECT_EQ(m.indices.size() / 3, static_cast<std::size_t>(2 * n + 2 * (n - 2))) << n << " segments";
    }
}

}  // namespace
