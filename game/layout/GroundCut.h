// The ground cut round the holes of the levels standing on it. A tile becomes the parts of it no
// hole lies under, each a rectangle showing its own part of the tile's texture, so the cut does
// not show. A hole square to the tile is cut exactly; one at a slant is cut as a stack of thin
// rows, each reaching just past the hole, so along a slanted rim a ragged strip of the walls'
// tops (a few centimetres down, kSlantRow at most wide) shows between the grass and the hole.
#pragma once

#include <cstddef>
#include <vector>

#include "layout/Layout.h"

namespace game::layout {

inline constexpr float kSlantRow = 0.5f;  // m: the depth of the rows a slanted hole is cut in

// The parts of `tile` (an unturned Ground piece) that no hole in `holes` lies under.
std::vector<Piece> CutGround(const Piece& tile, const std::vector<Hole>& holes);

// The levels share one ground, and only one level is shown at a time. The tiles of `base` that
// `level`'s holes touch are cut round them and their parts added to the level's pieces; the
// tiles' indices in base.pieces come back, for the level to hide while it is shown
// (GroundSwap). A level without holes changes nothing of the shared ground.
std::vector<std::size_t> CutGroundFor(const Layout& base, Layout& level);

}  // namespace game::layout
