// Which quad of a UI batch covers the page under it (a popup's dimmer, a page's background), and
// the quads over it taken apart with their textures: what the renderer holds and draws.
#include <gtest/gtest.h>

#include "render/UiBatch.h"
#include "render/UiCover.h"

namespace {

using render::PixelRect;
using render::UiBatch;

constexpr PixelRect kScreen{{0, 0}, {1280, 720}};
constexpr PixelRect kWhole{{0, 0}, {1, 1}};

// Each case puts the candidate between two small quads. CoverEnd gives the index just past the
// covering quad, so a cover at vertices 6 to 11 yields 12, which differs from both the batch's 18
// and the 0 that means no cover.
TEST(UiCover, OnlyAPlainQuadOverTheWholeScreenAtLeastHalfOpaqueCovers) {
    const struct {
        const char* what;
        PixelRect rect;
        engine::Color color;
        unsigned texture;
        float radius;
        bool covers;
    } cases[] = {
        {"a dimmer", kScreen, {0.02f, 0.03f, 0.07f, 0.7f}, 0, 0, true},
        {"an opaque background reaching past the edges", {{-10, -10}, {1300, 740}}, {0, 0, 0, 1}, 0, 0, true},
        {"a faint tint", kScreen, {0, 0, 0, 0.3f}, 0, 0, false},
        {"a picture", kScreen, {1, 1, 1, 1}, 7, 0, false},
        {"a rounded panel", kScreen, {0, 0, 0, 1}, 0, 24, false},
        {"a card", {{100, 100}, {1180, 620}}, {0, 0, 0, 1}, 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UiBatch batch;
        batch.AddQuad({{10, 10}, {50, 50}}, kWhole, {1, 0, 0, 1}, 0);
        // The last argument is the rounded outline with its radius. It equals the drawn rectangle
        // here, so a radius of 0 leaves the corners square.
        batch.AddQuad(c.rect, kWhole, c.color, c.texture, {c.rect, c.radius});
        batch.AddQuad({{20, 20}, {60, 60}}, kWhole, {0, 1, 0, 1}, 0);
        EXPECT_EQ(render::CoverEnd(batch, batch.vertices().size(), 1280, 720), c.covers ? 12u : 0u);
    }
}

TEST(UiCover, TheLastCoverBeforeTheEndCountsAndNothingAfterIt) {
    UiBatch batch;
    batch.AddQuad(kScreen, kWhole, {0, 0, 0, 1}, 0);     // the page's background
    batch.AddQuad(kScreen, kWhole, {0, 0, 0, 0.7f}, 0);  // a popup's dimmer
    batch.AddQuad({{400, 200}, {880, 520}}, kWhole, {1, 1, 1, 1}, 5);
    batch.AddQuad(kScreen, kWhole, {0, 0, 0, 0.8f}, 0);  // beyond `end`: the camera fade
    // The limit of 18 takes in three quads. Two of them cover, and the later one ends at 12; the
    // fade at 18 to 23 would otherwise have given 24.
    EXPECT_EQ(render::CoverEnd(batch, 18, 1280, 720), 12u);
    EXPECT_EQ(render::CoverEnd(UiBatch{}, 0, 1280, 720), 0u);
}

// AppendQuads takes a first vertex and an end that is not included, so 6 to 24 is three quads. The
// range starts inside texture 3's run, so the runs are worked out again for the copy: the plain
// quad, no longer behind a texture 3 quad, joins texture 4.
TEST(UiCover, QuadsTakenFromABatchKeepTheirTexturesAndOrder) {
    UiBatch batch;
    batch.AddQuad({{0, 0}, {10, 10}}, kWhole, {1, 1, 1, 1}, 3);
    batch.AddQuad({{10, 0}, {20, 10}}, kWhole, {1, 0, 0, 1}, 0);  // plain, in texture 3's run
    batch.AddQuad({{20, 0}, {30, 10}}, kWhole, {1, 1, 1, 1}, 4);
    batch.AddQuad({{30, 0}, {40, 10}}, kWhole, {1, 1, 1, 1}, 4);
    UiBatch taken;
    taken.AppendQuads(batch, 6, 24);
    ASSERT_EQ(taken.vertices().size(), 18u);
    EXPECT_EQ(taken.vertices()[0].x, 10);
    EXPECT_EQ(taken.vertices()[0].textured, 0);
    ASSERT_EQ(taken.commands().size(), 1u) << "the plain quad joins the run of the texture after it";
    EXPECT_EQ(taken.commands()[0].texture, 4u);
    EXPECT_EQ(taken.commands()[0].vertexCount, 18u);
    UiBatch first;
    // The other half of the split: here the plain quad follows the texture 3 quad and stays in its
    // run.
    first.AppendQuads(batch, 0, 12);
    ASSERT_EQ(first.commands().size(), 1u);
    EXPECT_EQ(first.commands()[0].texture, 3u);
}

}  // namespace
