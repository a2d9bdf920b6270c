// The cards' pictures of layouts: the pieces drawn over the ground, nearer ones over farther
// ones, and the whole layout in the frame.
#include <gtest/gtest.h>

#include "layout/LayoutPicture.h"

namespace {

using game::layout::DrawLayoutPicture;
using game::layout::LayoutPicture;

// Renders small layouts with DrawLayoutPicture and judges each picture by counting pixels of a
// colour, with no stored image to compare against. OnGrass supplies a layout with a green ground,
// Block the coloured boxes, and CountColours sorts the finished pixels into this struct. The
// thresholds there and the colours in the tests belong together: a change to one has to suit the
// other.
struct Count {
    int ground = 0, red = 0, blue = 0;
};

Count CountColours(const LayoutPicture& picture) {
    Count c;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const engine::Color p = picture.At(x, y);
            // The margins leave room for shading: OnGrass's green is 0.3 above its red and 0.35
            // above its blue, against the 0.1 asked here. A pixel that meets none of the three
            // tests goes uncounted.
            if (p.g > p.r + 0.1f && p.g > p.b + 0.1f) ++c.ground;
            if (p.r > p.g + 0.3f && p.r > p.b + 0.3f) ++c.red;
            if (p.b > p.r + 0.3f && p.b > p.g + 0.2f) ++c.blue;
        }
    }
    return c;
}

game::layout::Layout OnGrass() {
    game::layout::Layout layout;
    layout.look.ground = {0.3f, 0.6f, 0.25f};
    return layout;
}

game::layout::Piece Block(engine::Vec3 at, engine::Vec3 size, engine::Color color) {
    game::layout::Piece piece;
    piece.kind = game::layout::PieceKind::Container;
    piece.position = at;
    piece.size = size;
    piece.color = color;
    return piece;
}

TEST(LayoutPicture, DrawsThePiecesOverTheGroundWithTheWholeLayoutInFrame) {
    game::layout::Layout layout = OnGrass();
    layout.pieces = {Block({0, 1, 0}, {6, 2, 12}, {0.9f, 0.1f, 0.1f}), Block({30, 3, 10}, {6, 6, 6}, {0.1f, 0.2f, 0.9f})};
    const LayoutPicture picture = DrawLayoutPicture(layout, 320, 150);
    ASSERT_EQ(picture.rgba.size(), 320u * 150 * 4);
    const Count c = CountColours(picture);
    EXPECT_GT(c.ground, 320 * 150 / 4) << "the ground around the pieces";
    EXPECT_GT(c.red, 300) << "the red block";
    EXPECT_GT(c.blue, 300) << "the blue block";
    // The framing leaves a margin: no piece touches the picture's edges.
    for (int x = 0; x < picture.width; ++x) {
        for (int y : {0, picture.height - 1}) {
            const engine::Color p = picture.At(x, y);
            EXPECT_TRUE(p.g > p.r && p.g > p.b) << x << "," << y;
        }
    }
}

TEST(LayoutPicture, ALayoutWithNothingToDrawIsItsGround) {
    game::layout::Layout layout = OnGrass();
    // Were this red slab drawn like the other pieces, red would take the place of green and the
    // count would fall short of 64 * 30 = 1920.
    layout.pieces = {Block({0, 0, 0}, {400, 1, 400}, {1, 0, 0})};
    layout.pieces[0].kind = game::layout::PieceKind::Ground;  // the backdrop, not a piece
    const Count c = CountColours(DrawLayoutPicture(layout, 64, 30));
    EXPECT_EQ(c.ground, 64 * 30);
}

}  // namespace
