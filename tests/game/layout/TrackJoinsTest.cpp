// Where road pieces meet: along the driving line the road's top is the line itself, with no
// step standing above it at a crest and no gap below it at a sag or on a bend; and where a
// climbing turn meets the road before and after it, and its own segments meet each other, the
// road's top runs on without a step or a wedge from edge to edge.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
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

// The height of the piece's top at x, z (its upper face, wherever it is tilted), if it has one
// there.
std::optional<float> TopAt(const Piece& piece, float x, float z) {
    const engine::Quat inverse = engine::Quat::Euler(piece.rotation).Inverse();
    const Vec3 base = inverse * (Vec3{x, 0, z} - piece.position), up = inverse * Vec3{0, 1, 0};
    const Vec3 h = piece.size * 0.5f;
    if (std::fabs(up.y) < 1e-3f) return std::nullopt;
    const float y = (h.y - base.y) / up.y;
    const Vec3 l = base + up * y;
    if (std::fabs(l.x) > h.x || std::fabs(l.z) > h.z) return std::nullopt;
    return y;
}

bool RoadSurface(const Piece& piece) {
    return piece.kind == PieceKind::Road || piece.kind == PieceKind::Bank || piece.kind == PieceKind::Spiral;
}

TEST(TrackJoins, ClimbingTurnsMeetTheirNeighboursWithoutAStepOrAWedge) {
    struct Case {
        const char* what;
        const char* track;  // the <track> element's attributes
        const char* body;
        float width;
    };
    const Case cases[] = {
        {"level 12's banked spiral up round its tower", R"(start="0 0.2 0" width="10")",
         R"(<road length="50"/><turn angle="450" radius="32" climb="16" bank="6"/><road length="40" edges="false"/>)"
         R"(<road length="20"/>)",
         10},
        {"a banked spiral down to the right", R"(start="0 20 0" width="12")",
         R"(<road length="20"/><turn angle="-360" radius="26" climb="-12" bank="8"/><road length="20"/>)", 12},
        {"an unbanked climbing bend", R"(start="0 2 0" width="12")",
         R"(<road length="20"/><turn angle="90" radius="30" climb="5"/><road length="20"/>)", 12},
    };
    constexpr float kStep = 0.025f;  // m the top may change between samples 4 cm apart
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string text = std::string("<level time=\"60\"><track ") + c.track + "><start/>" + c.body +
                                 "<finish/></track></level>";
        const auto read = game::layout::ParseLayout(text, "joins.xml", "joins");
        ASSERT_TRUE(read) << read.error;
        const auto& points = read.layout->drivingLine.points;
        int joints = 0;
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const Vec3 in = points[i] - points[i - 1], out = points[i + 1] - points[i];
            const Vec3 mean = Vec3{in.x, 0, in.z}.Normalized() + Vec3{out.x, 0, out.z}.Normalized();
            const Vec3 ahead = mean.Normalized(), across{ahead.z, 0, -ahead.x};
            ++joints;
            for (float side : {-0.49f, -0.25f, 0.0f, 0.25f, 0.49f}) {
                std::optional<float> last;
                for (float t = -0.8f; t <= 0.8f; t += 0.04f) {
                    const Vec3 at = points[i] + across * (side * c.width) + ahead * t;
                    std::optional<float> top;
                    for (const Piece& p : read.layout->pieces) {
                        if (!RoadSurface(p)) continue;
                        const std::optional<float> y = TopAt(p, at.x, at.z);
                        if (y && std::fabs(*y - points[i].y) < 2 && (!top || *y > *top)) top = y;
                    }
                    ASSERT_TRUE(top.has_value()) << "a wedge open at " << at.x << " " << at.z << " (joint " << i << ")";
                    if (last) {
                        ASSERT_NEAR(*top, *last, kStep) << "a step at " << at.x << " " << at.z << " (joint " << i << ", " << side << " across, " << t << " along)";
                    }
                    last = top;
                }
            }
        }
        EXPECT_GT(joints, 10);
    }
}

}  // namespace
