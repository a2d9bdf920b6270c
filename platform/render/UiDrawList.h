// The UI batch rearranged for a software rasteriser, which pays for every change of shader and
// for every pixel a shader works on:
//  - a rounded quad is cut into its four corner squares, the only pieces that need the
//    rounded-corner shader, and square pieces for the rest;
//  - pieces that share a shader and texture are gathered into one draw, a piece moving ahead
//    of the draws in between only when it overlaps none of their pieces, so every pixel
//    still blends in the batch's order.
// Built on the CPU without a GPU; UiRenderer uploads it.
#pragma once

#include <cstddef>
#include <vector>

#include "render/UiBatch.h"

namespace render {

struct UiDraw {
    unsigned texture;  // 0: plain colour
    bool rounded;
    std::size_t firstVertex;
    std::size_t vertexCount;
};

class UiDrawList {
public:
    void Build(const UiBatch& batch);

    const std::vector<UiVertex>& vertices() const { return vertices_; }
    const std::vector<UiDraw>& draws() const { return draws_; }

private:
    struct Piece {
        PixelRect bounds;
        std::size_t firstVertex;  // in pieceVertices_
    };
    struct Group {
        UiDraw key;
        PixelRect bounds;  // around all its pieces
        std::vector<std::size_t> pieces;
    };

    void Split(const UiVertex* quad, unsigned texture);
    void AddPiece(const UiVertex* quad, const PixelRect& piece, bool rounded, unsigned texture);
    bool Overlaps(const Group& group, const PixelRect& bounds) const;

    std::vector<UiVertex> pieceVertices_;
    std::vector<Piece> pieces_;
    std::vector<Group> groups_;
    std::vector<UiVertex> vertices_;
    std::vector<UiDraw> draws_;
};

}  // namespace render
