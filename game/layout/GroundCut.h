// The ground cut round the holes of the levels standing on it. A tile becomes the parts of it no
// hole lies under, each a rectangle showing its own part of the tile's texture, so the cut does
// not show. A hole square to the tile is cut exactly; one at a slant is cut as a stack of thin
// rows, each reaching just past the hole, so along a slanted rim a ragged strip of the walls'
// tops (a few centimetres down, kSlantRow at most wide) shows between the grass and the hole.
#pragma once

#include <vector>

#include "layout/Layout.h"

namespace game::layout {

inline constexpr float kSlantRow = 0.5f;  // m: the depth of the rows a slanted hole is cut in

// The parts of `tile` (an unturned Ground piece) that no hole in `holes` lies under.
std::vector<Piece> CutGround(const Piece& tile, const std::vector<Hole>& holes);

// The levels share one ground, but only one level stands on it at a time: `base` keeps the tiles
// no level's hole touches, and each level gets its own copy of the others, cut round its own
// holes. A level without holes gets the touched tiles whole.
void ShareGround(Layout& base, const std::vector<Layout*>& levels);

}  // namespace game::layout
