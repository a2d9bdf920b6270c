/*
 * Reorders a UiBatch into fewer draws without changing what ends up on top. Build passes each quad
 * to Split, which cuts rounded shapes into square and corner pieces, and AddPiece files each piece
 * under a group with the same texture and rounding. Groups hold indices into pieces_, whose
 * entries point into pieceVertices_, so the vertices are put in their final order only once
 * grouping is done. All of these lists are cleared at the start of Build and hold one batch at a
 * time.
 */
#include "render/UiDrawList.h"

#include <algorithm>

namespace render {
namespace {

// Rectangles that share only an edge do not overlap.
bool Intersect(const PixelRect& a, const PixelRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// For rectangles that do not meet, the result has min beyond max, which Empty reports as empty.
PixelRect Clip(const PixelRect& a, const PixelRect& b) {
    return {{std::max(a.min.x, b.min.x), std::max(a.min.y, b.min.y)},
            {std::min(a.max.x, b.max.x), std::min(a.max.y, b.max.y)}};
}

bool Empty(const PixelRect& r) { return r.max.x <= r.min.x || r.max.y <= r.min.y; }

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

// How far back a piece looks for a draw to join: enough for a page, bounded for a big one.
constexpr std::size_t kLookBack = 32;

}  // namespace

void UiDrawList::Build(const UiBatch& batch) {
    pieceVertices_.clear();
    pieces_.clear();
    groups_.clear();
    vertices_.clear();
    draws_.clear();

    const std::vector<UiVertex>& quads = batch.vertices();
    for (const UiDrawCommand& command : batch.commands()) {
        for (std::size_t v = command.firstVertex; v < command.firstVertex + command.vertexCount; v += 6) {
            const UiVertex* quad = &quads[v];
            // A plain quad inside a textured run is filed under texture 0, so it can join other
            // plain pieces wherever they came from.
            Split(quad, quad->textured > 0.5f ? command.texture : 0);
        }
    }
    for (const Group& group : groups_) {
        // The key carries the texture and rounding; its vertex range is still zero and is filled
        // in here.
        UiDraw draw = group.key;
        draw.firstVertex = vertices_.size();
        for (std::size_t index : group.pieces) {
            const UiVertex* first = &pieceVertices_[pieces_[index].firstVertex];
            vertices_.insert(vertices_.end(), first, first + 6);
        }
        draw.vertexCount = vertices_.size() - draw.firstVertex;
        draws_.push_back(draw);
    }
}

// The quad's vertices are {top-left, bottom-left, bottom-right, top-left, bottom-right,
// top-right} (UiBatch::AddQuad). Its rounded outline is centred at (x - localX, y - localY).
void UiDrawList::Split(const UiVertex* quad, unsigned texture) {
    const PixelRect rect{{quad[0].x, quad[0].y}, {quad[2].x, quad[2].y}};
    const float radius = quad[0].radius;
    if (radius <= 0) {
        AddPiece(quad, rect, false, texture);
        return;
    }
    const float cx = quad[0].x - quad[0].localX, cy = quad[0].y - quad[0].localY;
    // The cut lines of a 3 by 3 grid. An outline from (0, 0) to (100, 40) with radius 10 gives x =
    // 0, 10, 90, 100 and y = 0, 10, 30, 40. With radius 20 the two middle y values meet, and
    // AddPiece drops the empty row ends.
    const float x[4] = {cx - quad[0].halfWidth, cx - quad[0].halfWidth + radius, cx + quad[0].halfWidth - radius,
                        cx + quad[0].halfWidth};
    const float y[4] = {cy - quad[0].halfHeight, cy - quad[0].halfHeight + radius, cy + quad[0].halfHeight - radius,
                        cy + quad[0].halfHeight};
    // The middle column whole, the middle row's two ends, and the four corners.
    const PixelRect square[3] = {{{x[1], y[0]}, {x[2], y[3]}}, {{x[0], y[1]}, {x[1], y[2]}}, {{x[2], y[1]}, {x[3], y[2]}}};
    const PixelRect corners[4] = {{{x[0], y[0]}, {x[1], y[1]}}, {{x[2], y[0]}, {x[3], y[1]}},
                                  {{x[0], y[2]}, {x[1], y[3]}}, {{x[2], y[2]}, {x[3], y[3]}}};
    // The grid follows the full outline, while the quad may be only its filled part, so each piece
    // is clipped to what is really drawn.
    for (const PixelRect& part : square) AddPiece(quad, Clip(part, rect), false, texture);
    for (const PixelRect& part : corners) AddPiece(quad, Clip(part, rect), true, texture);
}

void UiDrawList::AddPiece(const UiVertex* quad, const PixelRect& piece, bool rounded, unsigned texture) {
    if (Empty(piece)) return;
    const UiVertex& tl = quad[0];
    const UiVertex& br = quad[2];
    const float width = br.x - tl.x, height = br.y - tl.y;
    auto at = [&](float x, float y) {
        // Starting from the top-left vertex carries over the colour, half size and textured flag,
        // which are the same across the quad.
        UiVertex v = tl;
        // Texture coordinates follow the position within the quad: at x = 10 in a quad 100 wide
        // with u from 0 to 1, u is 0.1. A zero width or height adds nothing instead of dividing by
        // zero.
        v.u = tl.u + (width > 0 ? (x - tl.x) / width : 0) * (br.u - tl.u);
        v.v = tl.v + (height > 0 ? (y - tl.y) / height : 0) * (br.v - tl.v);
        v.localX = tl.localX + (x - tl.x);
        v.localY = tl.localY + (y - tl.y);
        v.x = x;
        v.y = y;
        if (!rounded) v.radius = 0;
        return v;
    };
    const UiVertex a = at(piece.min.x, piece.min.y), b = at(piece.min.x, piece.max.y), c = at(piece.max.x, piece.max.y),
                   d = at(piece.max.x, piece.min.y);
    const std::size_t index = pieces_.size();
    pieces_.push_back({piece, pieceVertices_.size()});
    pieceVertices_.insert(pieceVertices_.end(), {a, b, c, a, c, d});

    // Join the latest draw with the same shader and texture, unless a draw after it has a
    // piece under this one.
    const std::size_t stop = groups_.size() > kLookBack ? groups_.size() - kLookBack : 0;
    // Searches from the newest group back; with 40 groups, stop is 8 and groups 39 to 8 are tried.
    // The decrement sits in the condition because the unsigned index cannot go below zero.
    for (std::size_t g = groups_.size(); g-- > stop;) {
        Group& group = groups_[g];
        // Tested before the overlap, since pieces within a group keep the order they were added in
        // and may cover one another.
        if (group.key.texture == texture && group.key.rounded == rounded) {
            group.pieces.push_back(index);
            group.bounds = Union(group.bounds, piece);
            return;
        }
        // Joining a group older than this one would draw the new piece beneath something it should
        // cover.
        if (Overlaps(group, piece)) break;
    }
    groups_.push_back({{texture, rounded, 0, 0}, piece, {index}});
}

bool UiDrawList::Overlaps(const Group& group, const PixelRect& bounds) const {
    // A cheap rejection first. The group's bounds may span gaps between its pieces, so a hit there
    // still has to be confirmed piece by piece.
    if (!Intersect(group.bounds, bounds)) return false;
    return std::any_of(group.pieces.begin(), group.pieces.end(),
                       [&](std::size_t p) { return Intersect(pieces_[p].bounds, bounds); });
}

}  // namespace render
