// What lies under a hole in the ground: earth walls just inside its rim, in bands that darken
// with depth, down to a dark floor; a water hole holds its water a little way down, the walls
// showing above it. The ground itself is cut round the hole (GroundCut), so a bike that drops
// in falls down to the floor. Everything here collides but the water.
#pragma once

#include <vector>

#include "layout/Layout.h"

namespace game::layout {

inline constexpr float kPitDepth = 3.0f;         // m from the ground down to a pit's floor
inline constexpr float kWaterHoleDepth = 2.2f;   // m down to a water hole's bed
inline constexpr float kWaterLevel = -0.9f;      // y of the water in a hole

float HoleDepth(bool water);

void AddHolePieces(std::vector<Piece>& pieces, const Hole& hole, bool water);

}  // namespace game::layout
