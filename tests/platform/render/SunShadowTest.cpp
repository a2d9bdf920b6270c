// The sun's shadow map worked out on the CPU: its square follows the focus in whole texels, the
// casters hand it only their faces turned from the sun, the screen areas shaded with it hold
// every visible shadow, and a scene with a shadow focus gathers casters beyond the camera's view.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/ShadowFocus.h"
#include "render/MeshBatch.h"
#include "render/SceneFrame.h"
#include "render/SunShadow.h"

namespace {

using engine::PrimitiveMesh;
using engine::Vec3;

const Vec3 kSunTravel{-0.45f, -0.77f, 0.45f};  // down, left and ahead, as the levels' sun

Vec3 Transform(const render::Mat4& m, Vec3 p) {
    return {m.at(0, 0) * p.x + m.at(0, 1) * p.y + m.at(0, 2) * p.z + m.at(0, 3),
            m.at(1, 0) * p.x + m.at(1, 1) * p.y + m.at(1, 2) * p.z + m.at(1, 3),
            m.at(2, 0) * p.x + m.at(2, 1) * p.y + m.at(2, 2) * p.z + m.at(2, 3)};
}

TEST(SunShadow, TheSquareFollowsTheFocusInWholeTexels) {
    const render::ShadowSettings settings{512, 32, 40};
    render::SunShadow shadow;
    ASSERT_TRUE(render::FitSunShadow({10, 2, 30}, kSunTravel, settings, shadow));
    const float texel = 32.0f / 512;
    EXPECT_FLOAT_EQ(shadow.texelMetres, texel);
    // The focus lies at the map's middle (within half a texel), between the near and far depths.
    const Vec3 focus = Transform(shadow.lookup, {10, 2, 30});
    EXPECT_NEAR(focus.x, 0.5f, 0.5f / 512);
    EXPECT_NEAR(focus.y, 0.5f, 0.5f / 512);
    EXPECT_NEAR(focus.z, 0.5f, 0.01f);
    // A point further down the light lies deeper, at the same place in the map.
    const Vec3 below = Transform(shadow.lookup, Vec3{10, 2, 30} + kSunTravel.Normalized() * 5);
    EXPECT_NEAR(below.x, focus.x, 1e-5f);
    EXPECT_GT(below.z, focus.z);

    // The focus moving by less than half a texel leaves the map where it was; by a texel across
    // the light, the map moves by exactly one, so a caster's shadow lands on the same texels.
    const Vec3 across = Vec3::Cross(Vec3::Up(), kSunTravel).Normalized();
    render::SunShadow nudged, moved;
    render::FitSunShadow(Vec3{10, 2, 30} + across * (0.3f * texel), kSunTravel, settings, nudged);
    render::FitSunShadow(Vec3{10, 2, 30} + across * texel, kSunTravel, settings, moved);
    const Vec3 corner{12, 0, 31};
    EXPECT_NEAR(Transform(nudged.lookup, corner).x, Transform(shadow.lookup, corner).x, 1e-5f);
    EXPECT_NEAR(std::fabs(Transform(moved.lookup, corner).x - Transform(shadow.lookup, corner).x) * 512, 1.0f, 1e-2f);
}

TEST(SunShadow, IsOffWithoutResolutionOrLight) {
    render::SunShadow shadow;
    EXPECT_FALSE(render::FitSunShadow({}, kSunTravel, {0, 32, 40}, shadow));
    EXPECT_FALSE(shadow.on);
    EXPECT_FALSE(render::FitSunShadow({}, {0, 0, 0}, {512, 32, 40}, shadow));
    EXPECT_TRUE(render::FitSunShadow({}, {0, -1, 0}, {512, 32, 40}, shadow)) << "a sun straight overhead";
    EXPECT_TRUE(shadow.on);
}

TEST(SunShadow, CastersHandOverOnlyTheFacesTurnedFromTheSun) {
    render::SunShadow shadow;
    ASSERT_TRUE(render::FitSunShadow({}, kSunTravel, {512, 32, 40}, shadow));
    const render::MeshLibrary meshes;
    struct Case {
        std::string what;
        render::Mat4 model;
    };
    const Case cases[] = {
        {"a box", render::Mat4::TRS({1, 0.5f, 2}, {}, {1, 1, 1})},
        {"a turned, stretched box", render::Mat4::TRS({0, 1, 0}, engine::Quat::Euler({10, 40, 5}), {0.5f, 2, 3})},
        {"a mirrored box", render::Mat4::TRS({0, 1, 0}, {}, {-1, 1, 1})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shadow.casters = {{PrimitiveMesh::Box, 0, c.model}};
        std::vector<float> triangles;
        render::BuildCasterTriangles(shadow, meshes, triangles);
        // Of a box's six faces, three face a sun that is square to none of them.
        ASSERT_EQ(triangles.size(), 6u * 9);
        const Vec3 centre{c.model.at(0, 3), c.model.at(1, 3), c.model.at(2, 3)};
        for (std::size_t t = 0; t < triangles.size(); t += 9) {
            const Vec3 a{triangles[t], triangles[t + 1], triangles[t + 2]};
            const Vec3 b{triangles[t + 3], triangles[t + 4], triangles[t + 5]};
            const Vec3 d{triangles[t + 6], triangles[t + 7], triangles[t + 8]};
            // Outwards: from the box's centre to the face.
            Vec3 normal = Vec3::Cross(b - a, d - a);
            if (Vec3::Dot(normal, (a + b + d) * (1.0f / 3) - centre) < 0) normal = -normal;
            EXPECT_LT(Vec3::Dot(normal, shadow.toLight), 0.0f);
        }
    }
}

TEST(SunShadow, ScreenAreasHoldTheShadowAndMergeDownToTheirLimit) {
    render::SunShadow shadow;
    ASSERT_TRUE(render::FitSunShadow({0, 1, 10}, kSunTravel, {512, 32, 40}, shadow));
    // A camera at the origin looking along +z.
    const render::Mat4 viewProjection =
        render::Mat4::Perspective(60, 16.0f / 9, 0.3f, 500) * render::Mat4::View({0, 2, 0}, {});
    auto onScreen = [&](Vec3 p) {
        const float x = viewProjection.at(0, 0) * p.x + viewProjection.at(0, 1) * p.y + viewProjection.at(0, 2) * p.z +
                        viewProjection.at(0, 3);
        const float y = viewProjection.at(1, 0) * p.x + viewProjection.at(1, 1) * p.y + viewProjection.at(1, 2) * p.z +
                        viewProjection.at(1, 3);
        const float w = viewProjection.at(3, 0) * p.x + viewProjection.at(3, 1) * p.y + viewProjection.at(3, 2) * p.z +
                        viewProjection.at(3, 3);
        return std::pair{x / w, y / w};
    };
    const render::ShadowCaster bike{PrimitiveMesh::Box, 0, render::Mat4::TRS({0, 1, 10}, {}, {0.6f, 2, 1.8f})};
    render::AddShadowArea(shadow, viewProjection, 0.3f, bike, 0);
    ASSERT_EQ(shadow.areas.size(), 1u);
    // The shadow of the box's top corner on the ground, 2 m down the light, is inside.
    const Vec3 top{0.3f, 2, 10.9f};
    const Vec3 ground = top + kSunTravel.Normalized() * (2 / -kSunTravel.Normalized().y);
    for (const Vec3 p : {top, ground}) {
        const auto [x, y] = onScreen(p);
        EXPECT_GE(x, shadow.areas[0].x0);
        EXPECT_LE(x, shadow.areas[0].x1);
        EXPECT_GE(y, shadow.areas[0].y0);
        EXPECT_LE(y, shadow.areas[0].y1);
    }
    EXPECT_LT(shadow.areas[0].Area(), 0.5f) << "a bike's shadow is a small part of the screen";

    // Behind the camera: nothing to shade.
    render::AddShadowArea(shadow, viewProjection, 0.3f, {PrimitiveMesh::Box, 0, render::Mat4::TRS({0, 1, -10}, {}, {1, 1, 1})}, 0);
    EXPECT_EQ(shadow.areas.size(), 1u);

    // A caster beside the first merges with it; many apart are merged down to the limit, and
    // every area still lies inside one that stands.
    render::AddShadowArea(shadow, viewProjection, 0.3f, {PrimitiveMesh::Box, 0, render::Mat4::TRS({0.2f, 1, 10.5f}, {}, {0.6f, 2, 1.8f})}, 0);
    EXPECT_EQ(shadow.areas.size(), 1u);
    std::vector<render::ScreenArea> alone;
    for (int i = 0; i < 10; ++i) {
        const render::ShadowCaster prop{PrimitiveMesh::Box, 0,
                                        render::Mat4::TRS({-12.0f + 2.6f * static_cast<float>(i), 0.2f, 30}, {},
                                                          {0.3f, 0.3f, 0.3f})};
        render::SunShadow single = shadow;
        single.areas.clear();
        render::AddShadowArea(single, viewProjection, 0.3f, prop, 0);
        ASSERT_EQ(single.areas.size(), 1u);
        alone.push_back(single.areas[0]);
        render::AddShadowArea(shadow, viewProjection, 0.3f, prop, 0);
    }
    EXPECT_EQ(shadow.areas.size(), render::SunShadow::kMaxShadowAreas);
    for (const render::ScreenArea& a : alone) {
        bool held = false;
        for (const render::ScreenArea& b : shadow.areas) {
            held = held || (b.x0 <= a.x0 && b.y0 <= a.y0 && b.x1 >= a.x1 && b.y1 >= a.y1);
        }
        EXPECT_TRUE(held);
    }
    for (std::size_t i = 0; i < shadow.areas.size(); ++i) {
        for (std::size_t j = i + 1; j < shadow.areas.size(); ++j) {
            const render::ScreenArea& a = shadow.areas[i];
            const render::ScreenArea& b = shadow.areas[j];
            EXPECT_FALSE(a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1) << "no pixel is shaded twice";
        }
    }
}

// A level's scene in small: the bike (the focus) ahead of the camera, a prop behind the camera
// within the shadow's reach, another far away, the ground under them, and the blob shadow.
TEST(SunShadow, ASceneWithAFocusCastsBeyondTheViewAndLeavesOutTheStandIns) {
    for (const bool withFocus : {true, false}) {
        SCOPED_TRACE(withFocus ? "with a shadow focus" : "without one (a page's stage)");
        engine::EngineConfig config;
        config.openPreferences = false;
        engine::Engine engine(std::move(config));
        engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
        engine::GameObject& sun = engine::GameObject::Create("Sun");
        sun.transform().SetEulerAngles({50, -35, 0});
        sun.AddComponent<engine::Light>();
        auto mesh = [](const char* name, Vec3 at, Vec3 scale) -> engine::MeshRenderer& {
            engine::GameObject& object = engine::GameObject::Create(name);
            object.transform().SetPosition(at);
            object.transform().SetLocalScale(scale);
            return object.AddComponent<engine::MeshRenderer>();
        };
        engine::MeshRenderer& bike = mesh("Bike", {0, 1, 10}, {0.6f, 1.5f, 1.8f});
        if (withFocus) bike.gameObject().AddComponent<engine::ShadowFocus>();
        mesh("PropBehind", {2, 0.5f, -4}, {1, 1, 1});
        mesh("PropFar", {0, 0.5f, 200}, {1, 1, 1});
        engine::MeshRenderer& ground = mesh("Ground", {0, 0, 10}, {60, 1, 60});
        ground.mesh = PrimitiveMesh::Plane;
        ground.receivesShadows = true;
        engine::MeshRenderer& blob = mesh("Blob", {0, 0.04f, 10}, {0.8f, 0.01f, 1.9f});
        blob.mesh = PrimitiveMesh::Cylinder;
        blob.castsShadows = false;
        blob.shadowStandIn = true;

        render::SceneFrame frame;
        render::CollectScene(1280, 720, frame, {512, 32, 40});
        std::size_t drawn = 0, receiving = 0;
        bool blobDrawn = false;
        for (const render::MeshGroup& group : frame.groups) {
            drawn += group.instances.size();
            if (group.receivesShadows) receiving += group.instances.size();
            blobDrawn = blobDrawn || group.mesh == PrimitiveMesh::Cylinder;
        }
        EXPECT_EQ(frame.shadow.on, withFocus);
        EXPECT_EQ(blobDrawn, !withFocus) << "the blob stands in only where no shadow map is drawn";
        EXPECT_EQ(drawn, withFocus ? 3u : 4u) << "the bike, the far prop and the ground are in view";
        EXPECT_EQ(receiving, withFocus ? 1u : 0u) << "the ground";
        // The bike and the prop behind the camera cast; the far one is beyond the reach, the
        // ground casts nothing.
        EXPECT_EQ(frame.shadow.casters.size(), withFocus ? 2u : 0u);
        EXPECT_EQ(frame.shadow.areas.empty(), !withFocus);
    }
}

}  // namespace
