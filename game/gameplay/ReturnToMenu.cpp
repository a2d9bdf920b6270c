/*
 * Loads the menu from Start and keeps no state of its own.
 */
#include "gameplay/ReturnToMenu.h"

#include "progress/SceneChange.h"
#include "progress/SceneNames.h"

namespace game {

void ReturnToMenu::Start() { SceneChange::Load(scenes::kMenu); }

}  // namespace game
