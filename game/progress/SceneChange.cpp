/*
 * Puts one busy check in front of both ways of changing scene, and callers learn from the result
 * whether their request was taken.
 */
#include "progress/SceneChange.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "progress/GameEnumsManager.h"
#include "progress/SceneNames.h"

namespace game {

bool SceneChange::Available() {
    if (!engine::Engine::Get().scenes().busy()) return true;
    engine::Log::Info("A scene change is under way; the press is ignored");
    return false;
}

bool SceneChange::Load(std::string_view scene) {
    if (!Available()) return false;
    engine::SceneManager::LoadScene(scene);
    return true;
}

bool SceneChange::ViaLoading(std::string_view scene) {
    if (!Available()) return false;
    // Written after the check, so a refused press cannot redirect a change already under way, and
    // before the load, so the target is in place when the loading page reads it.
    GameEnumsManager::_SceneToLoad = std::string(scene);
    engine::SceneManager::LoadScene(scenes::kLoading);
    return true;
}

}  // namespace game
