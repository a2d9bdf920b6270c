// The ground cut round holes: the parts of a tile cover all of it but the holes, once each, and
// show the same texture the whole tile did; a level cuts only the shared tiles its own holes
// touch.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "layout/GroundCut.h"

namespace game::layout {
namespace {

using engine::Vec2;
using engine::Vec3;

// A ground piece one unit thick with its top, not its middle, at the height of `centre`: the
// position lies half a unit lower.
Piece Tile(Vec3 centre, float size) {
    Piece tile;
    tile.kind = PieceKind::Ground;
    tile.position = centre + Vec3{0, -0.5f, 0};
    tile.size = {size, 1, size};
    return tile;
}

// Looks from above and ignores height. The strict comparison leaves a point exactly on a shared
// edge in neither part, so samples have to keep off the edges.
bool Covers(const Piece& part, Vec3 p) {
    return std::fabs(p.x - part.position.x) < part.size.x / 2 && std::fabs(p.z - part.position.z) < part.size.z / 2;
}

// The texture coordinates the part shows at `p` (the plane's u runs along z, v along x).
Vec2 UvAt(const Piece& part, Vec3 p) {
    // Fractions across the part, 0 at its low edge and 1 at its high one: 15 units past the middle
    // of a 60-unit tile gives 0.75.
    const float fz = (p.z - part.position.z) / part.size.z + 0.5f, fx = (p.x - part.position.x) / part.size.x + 0.5f;
    return part.uvOffset + Vec2{fz, fx} * part.uvScale;
}

struct CutCase {
    const char* name;
    std::vector<Hole> holes;
    float rim;  // how far outside a hole's rim the ground must be whole again
};

class CutGroundTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutGroundTest, PartsCoverTheTileOnceOutsideTheHolesAndKeepItsTexture) {
    const CutCase& c = GetParam();
    const Piece tile = Tile({10, 0, 20}, 60);
    const std::vector<Piece> parts = CutGround(tile, c.holes);
    int holesSeen = 0;
    // Samples half a unit apart, from -29.75 to 29.75 on both axes, so 120 by 120 points. The
    // quarter offset keeps them off tile and hole edges that lie on whole or half units.
    for (float x = -29.75f; x < 30; x += 0.5f) {
        for (float z = -29.75f; z < 30; z += 0.5f) {
            const Vec3 p{10 + x, 0, 20 + z};
            int covering = 0;
            for (const Piece& part : parts) {
                if (!Covers(part, p)) continue;
                ++covering;
                // Each part needs its own offset and scale for the texture to run on unbroken, so
                // it must show at this point what the uncut tile shows there.
                const Vec2 uv = UvAt(part, p), whole = UvAt(tile, p);
                ASSERT_NEAR(uv.x, whole.x, 1e-4f) << c.name << " at " << p.x << " " << p.z;
                ASSERT_NEAR(uv.y, whole.y, 1e-4f) << c.name << " at " << p.x << " " << p.z;
                EXPECT_FLOAT_EQ(part.position.y, tile.position.y);
            }
            bool inHole = false, nearHole = false;
            // The negated rim is a margin that widens the hole. A point in that band may be
            // covered or bare, as the cut need not follow the rim exactly, but two parts must not
            // overlap there.
            for (const Hole& h : c.holes) inHole |= h.Contains(p), nearHole |= h.Contains(p, -c.rim);
            if (inHole) {
                ++holesSeen;
                ASSERT_EQ(covering, 0) << c.name << ": ground over the hole at " << p.x << " " << p.z;
            } else if (!nearHole) {
                ASSERT_EQ(covering, 1) << c.name << ": ground at " << p.x << " " << p.z;
            } else {
                ASSERT_LE(covering, 1) << c.name << ": parts overlap at " << p.x << " " << p.z;
            }
        }
    }
    // Without this a case whose hole missed the tile would pass without testing a cut.
    EXPECT_TRUE(c.holes.empty() || holesSeen > 0) << c.name << ": no sample fell in a hole";
}

INSTANTIATE_TEST_SUITE_P(
    Holes, CutGroundTest,
    ::testing::Values(CutCase{"none", {}, 0},
                      CutCase{"square inside", {{{5, 0, 25}, 0, 42, 7}}, 0.01f},
                      CutCase{"turned a quarter", {{{5, 0, 25}, 90, 42, 7}}, 0.01f},
                      CutCase{"over the tile edge", {{{35, 0, 0}, 180, 30, 12}}, 0.01f},
                      CutCase{"slanted", {{{10, 0, 20}, -30, 42, 8}}, kSlantRow * 1.8f},
                      CutCase{"two side by side", {{{10, 0, 10}, 0, 36, 30}, {{10, 0, 46}, 0, 36, 30}}, 0.01f}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest takes only letters, digits and underscores in a parameter's name.
        for (char& ch : name) if (ch == ' ') ch = '_';
        return name;
    });

TEST(CutGroundFor, ALevelCutsOnlyTheTilesItsHolesTouchAndNamesThem) {
    Layout base;
    // Edge to edge along x: -60 to 0, 0 to 60 and 60 to 120.
    for (float x : {-30.0f, 30.0f, 90.0f}) base.pieces.push_back(Tile({x, 0, 0}, 60));
    Piece hill;
    hill.kind = PieceKind::SnowHill;
    // With the hill at index 1 the tiles sit at 0, 2 and 3, so the expected {2, 3} shows that the
    // indices count all pieces and not just the ground.
    base.pieces.insert(base.pieces.begin() + 1, hill);
    Layout withHole, without;
    withHole.holes.push_back({{60, 0, 0}, 0, 20, 10});  // across the edge of the second and third tiles

    EXPECT_EQ(CutGroundFor(base, withHole), (std::vector<std::size_t>{2, 3}));
    EXPECT_EQ(base.pieces.size(), 4u) << "the shared ground itself is left as it is";
    // More parts than the two tiles cut, since ground is left on several sides of the hole.
    EXPECT_GT(withHole.pieces.size(), 2u);
    const auto covering = [&](Vec3 p) {
        return std::count_if(withHole.pieces.begin(), withHole.pieces.end(), [&](const Piece& part) { return Covers(part, p); });
    };
    EXPECT_EQ(covering({60, 0, 0}), 0) << "the hole";
    EXPECT_EQ(covering({45, 0, 0}), 1) << "beside it, on the second tile";
    EXPECT_EQ(covering({80, 0, 20}), 1) << "beside it, on the third";
    EXPECT_EQ(covering({-20, 0, 0}), 0) << "the first tile is not the level's to cut";
    // With no holes there is nothing to cut, and no tile is copied into the level.
    EXPECT_TRUE(CutGroundFor(base, without).empty());
    EXPECT_TRUE(without.pieces.empty());
}

}  // namespace
}  // namespace game::layout
