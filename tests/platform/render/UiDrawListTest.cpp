// How the UI batch is rearranged for drawing: rounded quads cut so only their corners take the
// rounded-corner shader, and pieces gathered into one draw per shader and texture without ever
// changing what is drawn over what.
#include <gtest/gtest.h>

#include <vector>

#include "render/UiDrawList.h"

namespace {

using render::PixelRect;
using render::UiDraw;
using render::UiVertex;

const PixelRect kFullUv{{0, 0}, {1, 1}};
constexpr unsigned kAtlas = 7;

struct Piece {
    PixelRect rect;
    PixelRect uv;
    bool rounded;
};

// Every piece of every draw, in drawing order.
std::vector<Piece> Pieces(const render::UiDrawList& list) {
    std::vector<Piece> pieces;
    for (const UiDraw& draw : list.draws()) {
        for (std::size_t v = draw.firstVertex; v < draw.firstVertex + draw.vertexCount; v += 6) {
            const UiVertex& tl = list.vertices()[v];
            const UiVertex& br = list.vertices()[v + 2];
            pieces.push_back({{{tl.x, tl.y}, {br.x, br.y}}, {{tl.u, tl.v}, {br.u, br.v}}, draw.rounded});
        }
    }
    return pieces;
}

float Area(const PixelRect& r) { return (r.max.x - r.min.x) * (r.max.y - r.min.y); }

// Draw keys in order: 'P' plain square, 'R' plain rounded corners, 'T' textured.
std::string Keys(const render::UiDrawList& list) {
    std::string keys;
    for (const UiDraw& draw : list.draws()) keys += draw.texture ? 'T' : (draw.rounded ? 'R' : 'P');
    return keys;
}

TEST(UiDrawList, RoundedQuadsTakeTheRoundedShaderOnlyInTheirCorners) {
    struct Case {
        const char* what;
        PixelRect drawn;  // the part of the 100 x 40 outline at (0, 0) that is drawn
        float roundedArea;
    };
    const Case cases[] = {
        {"a whole panel", {{0, 0}, {100, 40}}, 4 * 10 * 10},
        {"a bar filled to 30%: the left corners only", {{0, 0}, {30, 40}}, 2 * 10 * 10},
        {"a bar filled to 5%: a sliver of the left corners", {{0, 0}, {5, 40}}, 2 * 5 * 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        render::UiBatch batch;
        const PixelRect uv{{0, 0}, {(c.drawn.max.x - c.drawn.min.x) / 100, 1}};
        batch.AddQuad(c.drawn, uv, engine::Color::White(), kAtlas, {{{0, 0}, {100, 40}}, 10});
        render::UiDrawList list;
        list.Build(batch);

        float area = 0, rounded = 0;
        for (const Piece& p : Pieces(list)) {
            area += Area(p.rect);
            if (p.rounded) rounded += Area(p.rect);
            // Each piece samples the part of the texture under it.
            EXPECT_FLOAT_EQ(p.uv.min.x, p.rect.min.x / 100);
            EXPECT_FLOAT_EQ(p.uv.max.y, p.rect.max.y / 40);
            EXPECT_GE(p.rect.min.x, c.drawn.min.x);
            EXPECT_LE(p.rect.max.x, c.drawn.max.x);
        }
        EXPECT_FLOAT_EQ(area, Area(c.drawn)) << "the pieces tile the drawn part exactly";
        EXPECT_FLOAT_EQ(rounded, c.roundedArea);
    }
}

TEST(UiDrawList, GathersPiecesByShaderOnlyWhereNothingBetweenOverlaps) {
    const engine::Color white = engine::Color::White();
    {
        SCOPED_TRACE("a row of separate panels, rounded panels and labels");
        render::UiBatch batch;
        for (int i = 0; i < 4; ++i) {
            const float x = 120.0f * static_cast<float>(i);
            batch.AddQuad({{x, 0}, {x + 100, 40}}, kFullUv, white, 0);
            batch.AddQuad({{x, 50}, {x + 100, 90}}, kFullUv, white, 0, {{{x, 50}, {x + 100, 90}}, 8});
            batch.AddQuad({{x, 100}, {x + 100, 120}}, kFullUv, white, kAtlas);
        }
        render::UiDrawList list;
        list.Build(batch);
        EXPECT_EQ(Keys(list), "PRT") << "square parts of the rounded panels join the plain panels";
    }
    {
        SCOPED_TRACE("a label on a panel, a popup over both, a second label elsewhere");
        render::UiBatch batch;
        batch.AddQuad({{0, 0}, {200, 100}}, kFullUv, white, 0);         // panel
        batch.AddQuad({{20, 20}, {180, 40}}, kFullUv, white, kAtlas);   // its label
        batch.AddQuad({{100, 10}, {300, 60}}, kFullUv, white, 0);       // popup over the label
        batch.AddQuad({{400, 20}, {500, 40}}, kFullUv, white, kAtlas);  // a label clear of the popup
        render::UiDrawList list;
        list.Build(batch);
        EXPECT_EQ(Keys(list), "PTP") << "the popup stays over the label; the far label joins the first one";
        const std::vector<Piece> pieces = Pieces(list);
        ASSERT_EQ(pieces.size(), 4u);
        EXPECT_FLOAT_EQ(pieces[2].rect.min.x, 400) << "the far label draws in the label run";
        EXPECT_FLOAT_EQ(pieces[3].rect.min.x, 100) << "the popup draws last";
    }
    {
        SCOPED_TRACE("two labels on different atlases never share a draw");
        render::UiBatch batch;
        batch.AddQuad({{0, 0}, {10, 10}}, kFullUv, white, kAtlas);
        batch.AddQuad({{20, 0}, {30, 10}}, kFullUv, white, kAtlas + 1);
        batch.AddQuad({{40, 0}, {50, 10}}, kFullUv, white, kAtlas);
        render::UiDrawList list;
        list.Build(batch);
        ASSERT_EQ(list.draws().size(), 2u);
        EXPECT_EQ(list.draws()[0].texture, kAtlas);
        EXPECT_EQ(list.draws()[0].vertexCount, 12u);
        EXPECT_EQ(list.draws()[1].texture, kAtlas + 1);
    }
}

}  // namespace
