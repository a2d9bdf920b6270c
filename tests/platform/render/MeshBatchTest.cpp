// The merged mesh buffers: triangles facing away from the camera are left out with the vertices
// only they use, and the light is baked into each vertex's colour.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "render/Mat4.h"
#include "render/MeshBatch.h"

namespace {

using engine::PrimitiveMesh;
using engine::Vec3;

// One instance of `mesh` at `position`, unrotated, in a frame seen from `camera`.
render::SceneFrame FrameWith(PrimitiveMesh mesh, Vec3 position, Vec3 camera, engine::Color colour = engine::Color::White(),
                             Vec3 scale = {1, 1, 1}) {
    render::SceneFrame frame;
    frame.hasCamera = true;
    frame.cameraPosition = camera;
    render::MeshInstance instance{};
    const render::Mat4 model = render::Mat4::TRS(position, engine::Quat{}, scale);
    std::copy(std::begin(model.m), std::end(model.m), instance.model);
    render::NormalMatrix(model, instance.normal);
    instance.color[0] = colour.r, instance.color[1] = colour.g, instance.color[2] = colour.b, instance.color[3] = colour.a;
    frame.groups.push_back({mesh, 0, "", false, {instance}});
    return frame;
}

// How many kept triangles wind towards the camera on screen (the GPU's own culling rule): the
// camera on the side of the plane that cross(b - a, c - a) points to.
std::size_t WoundTowards(const render::MeshBatch& batch, Vec3 camera) {
    std::size_t count = 0;
    for (std::size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
        const float* a = batch.vertices[batch.indices[i]].position;
        const float* b = batch.vertices[batch.indices[i + 1]].position;
        const float* c = batch.vertices[batch.indices[i + 2]].position;
        const Vec3 u{b[0] - a[0], b[1] - a[1], b[2] - a[2]}, v{c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const Vec3 n{u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
        if (Vec3::Dot(n, camera - Vec3{a[0], a[1], a[2]}) > 0) ++count;
    }
    return count;
}

TEST(MeshBatch, KeepsOnlyTheTrianglesThatFaceTheCamera) {
    struct Case {
        const char* view;
        Vec3 camera;
        Vec3 scale;
        std::size_t triangles;  // of the box's twelve
        std::size_t vertices;   // of its 24 (four per face)
    };
    const Case cases[] = {
        {"head-on from -z: the near face only", {0, 0, -5}, {1, 1, 1}, 2, 4},
        {"from a corner: three faces", {4, 4, -4}, {1, 1, 1}, 6, 12},
        {"from a corner, stretched and flattened", {4, 4, -4}, {3, 0.5f, 1}, 6, 12},
        {"from inside: none", {0, 0, 0}, {1, 1, 1}, 0, 0},
        // A mirroring scale turns the box inside out, as the GPU would draw it: the near face
        // winds away and the far one and the four sides, seen from inside, wind towards.
        {"head-on, mirrored", {0, 0, -5}, {-1, 1, 1}, 10, 20},
    };
    const render::MeshLibrary meshes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        std::vector<render::MeshBatch> batches;
        render::BuildBatches(FrameWith(PrimitiveMesh::Box, {0, 0, 0}, c.camera, engine::Color::White(), c.scale), meshes,
                             batches);
        ASSERT_EQ(batches.size(), 1u);
        EXPECT_EQ(batches[0].indices.size(), c.triangles * 3);
        EXPECT_EQ(batches[0].vertices.size(), c.vertices) << "only the kept triangles' vertices are placed";
        EXPECT_EQ(WoundTowards(batches[0], c.camera), c.triangles) << "every kept triangle winds towards the camera";
    }
}

TEST(MeshBatch, BakesTheDirectionalLightAndAmbientIntoVertexColours) {
    struct Case {
        const char* light;
        Vec3 travels;
        std::uint8_t expected;  // a grey 0.5 material on the plane's upward face, ambient 0.2, light 1
    };
    const Case cases[] = {
        {"straight down: full light", {0, -1, 0}, 153},             // 0.5 * (0.2 + 1.0)
        {"at 60 degrees from the normal: half", {0.866f, -0.5f, 0}, 89},  // 0.5 * (0.2 + 0.5) = 0.35
        {"sideways: ambient only", {1, 0, 0}, 26},                   // 0.5 * 0.2
        {"from below: ambient only", {0, 1, 0}, 26},
    };
    const render::MeshLibrary meshes;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.light);
        render::SceneFrame frame = FrameWith(PrimitiveMesh::Plane, {0, 0, 0}, {0, 5, 0}, {0.5f, 0.5f, 0.5f, 0.8f});
        frame.lightDirection = c.travels;
        frame.lightColor = {1, 1, 1};
        frame.environment.ambientLight = {0.2f, 0.2f, 0.2f};
        std::vector<render::MeshBatch> batches;
        render::BuildBatches(frame, meshes, batches);
        ASSERT_EQ(batches.size(), 1u);
        ASSERT_FALSE(batches[0].vertices.empty());
        for (const render::BatchVertex& v : batches[0].vertices) {
            EXPECT_NEAR(v.color[0], c.expected, 1);
            EXPECT_EQ(v.color[0], v.color[2]);
            EXPECT_EQ(v.color[3], 204) << "alpha is the material's, unlit";
        }
    }
}

// A see-through instance (a ghost) goes into a batch of its own, flagged for the blended pass
// after the sky; the opaque instances of the same group keep theirs.
TEST(MeshBatch, SeeThroughInstancesGetABatchOfTheirOwn) {
    render::SceneFrame frame = FrameWith(PrimitiveMesh::Box, {0, 0, 0}, {0, 0, -5});
    render::MeshInstance ghost = frame.groups[0].instances[0];
    ghost.color[3] = 0.42f;
    frame.groups[0].instances.push_back(ghost);
    frame.groups[0].instances.push_back(frame.groups[0].instances[0]);
    const render::MeshLibrary meshes;
    std::vector<render::MeshBatch> batches;
    render::BuildBatches(frame, meshes, batches);
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_FALSE(batches[0].translucent);
    EXPECT_TRUE(batches[1].translucent);
    EXPECT_EQ(batches[0].indices.size(), 2 * batches[1].indices.size()) << "two opaque boxes, one see-through";
    for (const render::BatchVertex& v : batches[1].vertices) EXPECT_EQ(v.color[3], 107);
}

}  // namespace
