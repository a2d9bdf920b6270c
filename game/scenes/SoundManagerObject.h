// The game's sound manager object with its three sources (menu music, the click, in-game
// music). Every scene that may be the first one places it; the first stays for the whole run.
#pragma once

#include "engine/Scene.h"

namespace game::scenes {

void MakeSoundManager(engine::Scene& scene);

}  // namespace game::scenes
