// Where road pieces meet: along the driving line the road's top is the line itself, with no
// step standing above it at a crest and no gap below it at a sag or on a bend.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "layout/LayoutLoader.h"

namespace {

using engine::Vec3;
using game::layout::Piece;
using game::layout::PieceKind;

bool InsideRoad(const Piece& piece, Vec3 point) {
    if (piece.kind != PieceKind::Road && piece.kind != PieceKind::Bank) return false;
    const Vec3 l = engine::Quat::Euler(piece.rotation).Inverse() * (point - piece.position);
    const Vec3 h = piece.size * 0.5f;
    return std::fabs(l.x) <= h.x && std::fabs(l.y) <= h.y && std::fabs(l.z) <= h.z;
}

TEST(TrackJoins, TheRoadsTopIsTheDrivingLineAcrossEveryJoint) {
    struct Case {
        const char* what;
        const char* body;
    };
    const Case cases[] = {
        {"over a crest", R"(<road length="30" climb="9"/><road length="30"/><road length="30" climb="-9"/>)"},
        {"through a sag", R"(<road length="30" climb="-0.1"/><road length="30" climb="9"/>)"},
        {"round a level bend", R"(<road length="10"/><turn angle="90" radius="30"/><road length="10"/>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = std::string("<level time=\"60\"><track start=\"0 4 0\" width=\"12\"><start/>") +
                                 R"(<road length="10"/>)" + c.body + "<finish/></track></level>";
        const auto read = game::layout::ParseLayout(text, "joins.xml", "joins");
        ASSERT_TRUE(read) << read.error;
        const auto& points = read.layout->drivingLine.points;
        int samples = 0;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec3 d = points[i] - points[i - 1];
            const Vec3 across = Vec3{d.z, 0, -d.x}.Normalized() * 5.9f;  // near either edge of the 12 m road
            const float step = 0.05f / std::max(0.05f, d.Length());  // every 5 cm
            for (float t = 0; t < 1; t += step) {
                for (float side : {-1.0f, 0.0f, 1.0f}) {
                    const Vec3 on = Vec3::Lerp(points[i - 1], points[i], t) + across * side;
                    bool above = false, below = false;
                    for (const Piece& p : read.layout->pieces) {
                        above |= InsideRoad(p, on + Vec3{0, 0.02f, 0});
                        below |= InsideRoad(p, on - Vec3{0, 0.02f, 0});
                    }
                    EXPECT_FALSE(above) << "a step at " << on.x << " " << on.y << " " << on.z;
                    EXPECT_TRUE(below) << "a gap at " << on.x << " " << on.y << " " << on.z;
                    ++samples;
                }
            }
        }
        // At each joint, straight out from the line halfway between the two pieces' headings:
        // where the outer corners of a bend's segments part.
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const Vec3 mean = (points[i] - points[i - 1]).Normalized() + (points[i + 1] - points[i]).Normalized();
            for (float side : {-1.0f, 1.0f}) {
                const Vec3 on = points[i] + Vec3{mean.z, 0, -mean.x}.Normalized() * (5.9f * side);
                bool below = false;
                for (const Piece& p : read.layout->pieces) below |= InsideRoad(p, on - Vec3{0, 0.02f, 0});
                EXPECT_TRUE(below) << "a wedge open at " << on.x << " " << on.y << " " << on.z;
            }
        }
        EXPECT_GT(samples, 100);
    }
}

}  // namespace
