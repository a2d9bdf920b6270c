// Where the UI batcher puts elements on screens of different sizes: the canvas scales by the
// geometric mean of the width and height ratios to 1280x720, and anchors keep each element
// at its corner, edge or centre.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>

#include "UiTestScene.h"
#include "render/UiBatch.h"

namespace {

using engine::Vec2;
using render::PixelRect;

PixelRect Bounds(const render::UiBatch& batch) {
    PixelRect r{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (const render::UiVertex& v : batch.vertices()) {
        r.min = {std::fmin(r.min.x, v.x), std::fmin(r.min.y, v.y)};
        r.max = {std::fmax(r.max.x, v.x), std::fmax(r.max.y, v.y)};
    }
    return r;
}

struct Screen {
    int width, height;
};

struct Placement {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    // The expected pixel rectangle, from the screen size w, h and the canvas scale s.
    PixelRect (*expected)(float w, float h, float s);
};

const Placement kPlacements[] = {
    {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {20, -20}, {200, 100},
     [](float, float, float s) { return PixelRect{{20 * s, 20 * s}, {220 * s, 120 * s}}; }},
    {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50},
     [](float w, float h, float s) { return PixelRect{{w - 110 * s, h - 60 * s}, {w - 10 * s, h - 10 * s}}; }},
    {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {300, 60},
     [](float w, float h, float s) { return PixelRect{{w / 2 - 150 * s, h / 2 - 70 * s}, {w / 2 + 150 * s, h / 2 - 10 * s}}; }},
    {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40},
     [](float w, float h, float s) { return PixelRect{{20 * s, 20 * s}, {w - 20 * s, h - 20 * s}}; }},
    {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80},
     [](float w, float, float s) { return PixelRect{{0, 0}, {w, 80 * s}}; }},
};

const Screen kScreens[] = {{1280, 720}, {1920, 1080}, {800, 600}, {2560, 1080}, {720, 1280}};

TEST(UiLayout, ElementsFollowTheirAnchorsOnEveryScreenSize) {
    for (const Screen& screen : kScreens) {
        for (const Placement& p : kPlacements) {
            rendertest::UiTestScene scene(screen.width, screen.height);
            engine::GameObject& canvas = scene.Canvas();
            engine::GameObject& go = engine::GameObject::Create(p.name, &canvas);
            auto& rect = go.AddComponent<engine::RectTransform>();
            rect.anchorMin = p.anchorMin;
            rect.anchorMax = p.anchorMax;
            rect.pivot = p.pivot;
            rect.anchoredPosition = p.position;
            rect.sizeDelta = p.sizeDelta;
            go.AddComponent<engine::Image>();

            rendertest::FakeResources resources;
            render::UiBatch batch;
            render::BatchCanvases(resources, batch);

            const float w = static_cast<float>(screen.width), h = static_cast<float>(screen.height);
            // The blend of both ratios, held where the 1280x720 reference still fits.
            const float s = std::min({std::sqrt((w / 1280) * (h / 720)), w / 1280, h / 720});
            const PixelRect want = p.expected(w, h, s);
            const PixelRect got = Bounds(batch);
            SCOPED_TRACE(std::string(p.name) + " on " + std::to_string(screen.width) + "x" + std::to_string(screen.height));
            ASSERT_EQ(batch.vertices().size(), 6u);
            EXPECT_NEAR(got.min.x, want.min.x, 0.01f);
            EXPECT_NEAR(got.min.y, want.min.y, 0.01f);
            EXPECT_NEAR(got.max.x, want.max.x, 0.01f);
            EXPECT_NEAR(got.max.y, want.max.y, 0.01f);
        }
    }
}

}  // namespace
