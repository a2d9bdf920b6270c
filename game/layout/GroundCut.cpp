#include "layout/GroundCut.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace game::layout {
namespace {

using engine::Vec3;

constexpr float kSquare = 0.01f;  // degrees within which a hole counts as square to the tiles

struct Rect {
    float x0, z0, x1, z1;
    bool Overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && z0 < o.z1 && o.z0 < z1; }
};

std::array<Vec3, 4> Corners(const Hole& hole) {
    const float rad = hole.yaw * engine::kDegToRad;
    const Vec3 forward{std::sin(rad), 0, std::cos(rad)};
    const Vec3 right{std::cos(rad), 0, -std::sin(rad)};
    const Vec3 a = right * (hole.across / 2), b = forward * (hole.along / 2);
    return {hole.centre - a - b, hole.centre + a - b, hole.centre + a + b, hole.centre - a + b};
}

Rect Bounds(const Hole& hole) {
    Rect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (const Vec3& c : Corners(hole)) {
        r.x0 = std::min(r.x0, c.x), r.x1 = std::max(r.x1, c.x);
        r.z0 = std::min(r.z0, c.z), r.z1 = std::max(r.z1, c.z);
    }
    return r;
}

bool Square(const Hole& hole) {
    const float turn = std::fmod(std::fabs(hole.yaw), 90.0f);
    return std::min(turn, 90.0f - turn) < kSquare;
}

// How far the hole reaches along x within the band z0..z1: the x extent of its outline clipped
// to the band.
bool RowOf(const std::array<Vec3, 4>& corners, float z0, float z1, Rect& row) {
    float lo = 1e9f, hi = -1e9f;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 a = corners[i], b = corners[(i + 1) % corners.size()];
        if (a.z >= z0 && a.z <= z1) lo = std::min(lo, a.x), hi = std::max(hi, a.x);
        for (float z : {z0, z1}) {
            if ((a.z - z) * (b.z - z) < 0) {
                const float x = a.x + (b.x - a.x) * (z - a.z) / (b.z - a.z);
                lo = std::min(lo, x), hi = std::max(hi, x);
            }
        }
    }
    row = {lo, z0, hi, z1};
    return lo < hi;
}

// What is cut out of the ground for a hole: its own rectangle when it lies square, else rows.
void CutsOf(const Hole& hole, std::vector<Rect>& cuts) {
    const Rect bounds = Bounds(hole);
    if (Square(hole)) {
        cuts.push_back(bounds);
        return;
    }
    const auto corners = Corners(hole);
    const int rows = std::max(1, static_cast<int>(std::ceil((bounds.z1 - bounds.z0) / kSlantRow)));
    const float depth = (bounds.z1 - bounds.z0) / static_cast<float>(rows);
    for (int i = 0; i < rows; ++i) {
        Rect row;
        const float z0 = bounds.z0 + depth * static_cast<float>(i);
        if (RowOf(corners, z0, i + 1 == rows ? bounds.z1 : z0 + depth, row)) cuts.push_back(row);
    }
}

Rect RectOf(const Piece& tile) {
    return {tile.position.x - tile.size.x / 2, tile.position.z - tile.size.z / 2, tile.position.x + tile.size.x / 2,
            tile.position.z + tile.size.z / 2};
}

bool Touches(const Piece& tile, const std::vector<Hole>& holes) {
    const Rect r = RectOf(tile);
    return std::any_of(holes.begin(), holes.end(), [&](const Hole& h) { return Bounds(h).Overlaps(r); });
}

// The part x0..x1, z0..z1 of the tile, with its part of the tile's texture. The plane's texture
// runs u along z and v along x.
Piece PartOf(const Piece& tile, const Rect& tileRect, const Rect& part) {
    Piece piece = tile;
    const float fx0 = (part.x0 - tileRect.x0) / tile.size.x, fx1 = (part.x1 - tileRect.x0) / tile.size.x;
    const float fz0 = (part.z0 - tileRect.z0) / tile.size.z, fz1 = (part.z1 - tileRect.z0) / tile.size.z;
    piece.position = {(part.x0 + part.x1) / 2, tile.position.y, (part.z0 + part.z1) / 2};
    piece.size = {part.x1 - part.x0, tile.size.y, part.z1 - part.z0};
    piece.uvOffset = tile.uvOffset + engine::Vec2{fz0, fx0} * tile.uvScale;
    piece.uvScale = engine::Vec2{fz1 - fz0, fx1 - fx0} * tile.uvScale;
    return piece;
}

void SortedUnique(std::vector<float>& values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
}

}  // namespace

std::vector<Piece> CutGround(const Piece& tile, const std::vector<Hole>& holes) {
    const Rect whole = RectOf(tile);
    std::vector<Rect> cuts;
    for (const Hole& hole : holes) {
        if (Bounds(hole).Overlaps(whole)) CutsOf(hole, cuts);
    }
    std::erase_if(cuts, [&](const Rect& c) { return !c.Overlaps(whole); });
    if (cuts.empty()) return {tile};

    // A grid over every cut's edges: each cell is wholly in or out of every cut. Cells out of
    // all cuts are joined along each row, and rows with the same runs are joined downwards.
    std::vector<float> xs{whole.x0, whole.x1}, zs{whole.z0, whole.z1};
    for (const Rect& c : cuts) {
        for (float x : {c.x0, c.x1}) if (x > whole.x0 && x < whole.x1) xs.push_back(x);
        for (float z : {c.z0, c.z1}) if (z > whole.z0 && z < whole.z1) zs.push_back(z);
    }
    SortedUnique(xs);
    SortedUnique(zs);
    std::vector<Rect> open;  // parts still growing downwards, from the row above
    std::vector<Rect> done;
    for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
        const float z0 = zs[j], z1 = zs[j + 1], zm = (z0 + z1) / 2;
        std::vector<Rect> runs;
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            const float xm = (xs[i] + xs[i + 1]) / 2;
            const bool cut = std::any_of(cuts.begin(), cuts.end(),
                                         [&](const Rect& c) { return xm > c.x0 && xm < c.x1 && zm > c.z0 && zm < c.z1; });
            if (cut) continue;
            if (!runs.empty() && runs.back().x1 == xs[i]) {
                runs.back().x1 = xs[i + 1];
            } else {
                runs.push_back({xs[i], z0, xs[i + 1], z1});
            }
        }
        std::vector<Rect> next;
        for (Rect run : runs) {
            auto above = std::find_if(open.begin(), open.end(), [&](const Rect& o) { return o.x0 == run.x0 && o.x1 == run.x1; });
            if (above != open.end()) {
                run.z0 = above->z0;
                open.erase(above);
            }
            next.push_back(run);
        }
        done.insert(done.end(), open.begin(), open.end());
        open = std::move(next);
    }
    done.insert(done.end(), open.begin(), open.end());

    std::vector<Piece> parts;
    parts.reserve(done.size());
    for (const Rect& part : done) parts.push_back(PartOf(tile, whole, part));
    return parts;
}

std::vector<std::size_t> CutGroundFor(const Layout& base, Layout& level) {
    std::vector<std::size_t> touched;
    if (level.holes.empty()) return touched;
    for (std::size_t i = 0; i < base.pieces.size(); ++i) {
        const Piece& tile = base.pieces[i];
        if (tile.kind != PieceKind::Ground || !Touches(tile, level.holes)) continue;
        touched.push_back(i);
        for (Piece& part : CutGround(tile, level.holes)) level.pieces.push_back(std::move(part));
    }
    return touched;
}

}  // namespace game::layout
