// The build steps the two gameplay scenes share: the world their layouts go into, a layout file
// read and built with its fault named, and the run assembled once the layouts stand.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "gameplay/InGameManager.h"
#include "layout/LayoutBuilder.h"

namespace game::scenes {

// The run's sound player, the sun, and the height below which a fall ends.
void BuildGameplayWorld(engine::Scene& scene);

// The named layout file built into the scene; nothing when the file cannot be read, after one
// error line that starts with the scene's name.
std::optional<layout::BuiltLayout> BuildLayoutFile(engine::Scene& scene, const char* sceneName,
                                                   const std::string& file);

// The riders, the shadow, both cameras and the run's InGameManager, which holds the player
// vehicles and the cameras; the scene adds its layouts and screens to the manager.
InGameManager& BuildRun(engine::Scene& scene, const std::vector<engine::GameObject*>& vehicles);

}  // namespace game::scenes
