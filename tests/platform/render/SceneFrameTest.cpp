// What the 3D pass is handed for a scene: round shapes at the level of detail their curved
// surface's size on screen calls for, whatever their bounding size, and flat shapes kept at one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/MeshRenderer.h"
#include "render/PrimitiveMeshes.h"
#include "render/SceneFrame.h"

namespace {

using engine::PrimitiveMesh;
using engine::Vec3;

struct DetailCase {
    std::string what;
    PrimitiveMesh mesh;
    Vec3 scale;
    float distance;  // straight ahead of the camera
    int width, height;
    int segments;  // expected around the shape
};

TEST(SceneFrame, RoundShapesGetTheSegmentsTheirSizeOnScreenNeeds) {
    // A 60-degree camera on a 720-pixel-high window shows a half-metre radius at d metres as
    // 312 / d pixels; 16 segments stay within the facet budget up to 62 px, 12 up to 35 px,
    // 8 up to 15.7 px, 6 up to 9 px, and 4 below that.
    const DetailCase cases[] = {
        {"sphere close up", PrimitiveMesh::Sphere, {1, 1, 1}, 4, 1280, 720, 16},
        {"sphere near", PrimitiveMesh::Sphere, {1, 1, 1}, 12, 1280, 720, 12},
        {"sphere mid-distance", PrimitiveMesh::Sphere, {1, 1, 1}, 25, 1280, 720, 8},
        {"sphere far", PrimitiveMesh::Sphere, {1, 1, 1}, 50, 1280, 720, 6},
        {"sphere on the horizon", PrimitiveMesh::Sphere, {1, 1, 1}, 100, 1280, 720, 4},
        {"sphere near, on a quarter of the pixels", PrimitiveMesh::Sphere, {1, 1, 1}, 12, 640, 360, 8},
        {"capsule: its girth, not its length, sets the detail", PrimitiveMesh::Capsule, {1, 1, 1}, 12, 1280, 720, 12},
        {"tall pole: length adds no segments", PrimitiveMesh::Cylinder, {1, 20, 1}, 25, 1280, 720, 8},
        {"wide drum", PrimitiveMesh::Cylinder, {4, 1, 4}, 100, 1280, 720, 8},
        {"box: flat shapes have one level", PrimitiveMesh::Box, {1, 1, 1}, 100, 1280, 720, 16},
    };
    for (const DetailCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::EngineConfig config;
        config.openPreferences = false;
        engine::Engine engine(std::move(config));
        engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
        engine::GameObject& shape = engine::GameObject::Create("Shape");
        shape.AddComponent<engine::MeshRenderer>().mesh = c.mesh;
        shape.transform().SetPosition({0, 0, c.distance});
        shape.transform().SetLocalScale(c.scale);

        render::SceneFrame frame;
        render::CollectScene(c.width, c.height, frame);
        ASSERT_EQ(frame.groups.size(), 1u);
        EXPECT_EQ(frame.groups[0].mesh, c.mesh);
        EXPECT_EQ(render::kMeshDetailSegments[frame.groups[0].detail], c.segments);
    }
}

TEST(SceneFrame, EveryLevelIsTheCoarsestWithinTheFacetBudget) {
    // r (1 - cos(pi / n)): how far n segments stray from a circle of radius r.
    auto error = [](float radius, int level) {
        return radius * (1 - std::cos(3.14159265f / static_cast<float>(render::kMeshDetailSegments[level])));
    };
    for (float radius = 0.25f; radius < 400; radius *= 1.1f) {
        const int level = render::DetailForRadius(radius);
        SCOPED_TRACE(radius);
        if (level > 0) {
            EXPECT_LE(error(radius, level), render::kMaxFacetErrorPixels);
        }
        if (level + 1 < render::kMeshDetailCount) {
            EXPECT_GT(error(radius, level + 1), render::kMaxFacetErrorPixels);
        }
    }
}

}  // namespace
