// The remote configuration's objects, placed in the first scene and kept for the whole run:
// Gameconfigs with the menu-ad popup, and OrchidMoreGames with the small more-games icons, the
// level-complete ad and the more-games panel. Each sits on a canvas of its own above the pages.
#pragma once

#include "engine/Scene.h"

namespace game {
class Gameconfigs;
class OrchidMoreGames;
}  // namespace game

namespace game::scenes {

Gameconfigs& AddGameconfigs(engine::Scene& scene);
OrchidMoreGames& AddOrchidMoreGames(engine::Scene& scene);

}  // namespace game::scenes
