// The ride's own screens over a gameplay run: the speedometer low in the middle, and in the
// level modes the 3-2-1 start card (StartCountdown) over the road.
#pragma once

#include "engine/GameObject.h"

namespace game::scenes {

void BuildRideHud(engine::GameObject& canvas, bool levels);

}  // namespace game::scenes
