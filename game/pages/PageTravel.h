// How the pages change scene: through the loading page, which loads what they leave in
// GameEnumsManager::_SceneToLoad.
#pragma once

#include <string>

#include "engine/SceneManager.h"
#include "progress/GameEnumsManager.h"
#include "progress/SceneNames.h"

namespace game {

inline void TravelTo(const std::string& scene) {
    GameEnumsManager::_SceneToLoad = scene;
    engine::SceneManager::LoadScene(scenes::kLoading);
}

}  // namespace game
