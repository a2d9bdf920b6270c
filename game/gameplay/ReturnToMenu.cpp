#include "gameplay/ReturnToMenu.h"

#include "engine/SceneManager.h"
#include "progress/SceneNames.h"

namespace game {

void ReturnToMenu::Start() { engine::SceneManager::LoadScene(scenes::kMenu); }

}  // namespace game
