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
// The sheet the privacy policy and terms show on when the host is the bundled folder; placed
// last, over the popups that link to it.
void AddPolicyTextPopup(Gameconfigs& config);
OrchidMoreGames& AddOrchidMoreGames(engine::Scene& scene);

}  // namespace game::scenes
