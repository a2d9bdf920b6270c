// A pit under a gap, drawn as a hole in the ground: a dark floor, the far wall (the one a rider
// coming up to the gap looks at) lit and shading down into the dark, narrower side walls, and
// only a lip of the near wall, which faces away. The ground is drawn over anything below it,
// so the pit lies in thin layers just on top of the ground, its depth painted by the walls'
// light the way the eye reads a hole seen from above and behind.
#pragma once

#include <vector>

#include "layout/Layout.h"

namespace game::layout {

// `centre` on the ground, the pit `across` wide and `length` long along `yaw` (the way the
// track leaves the lip).
void AddPitPieces(std::vector<Piece>& pieces, engine::Vec3 centre, float yaw, float across, float length);

}  // namespace game::layout
