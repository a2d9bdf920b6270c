// The build steps the two gameplay scenes share: the world their layouts go into, each layout
// file read and built with its fault named, the player vehicles, and the run assembled once the
// layouts stand. A scene's build state derives from GameplayBuild and adds its layouts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "gameplay/InGameManager.h"
#include "layout/LayoutBuilder.h"
#include "layout/LayoutLoader.h"

namespace game::scenes {

// The run's sound player, the sun, and the height below which a fall ends.
void BuildGameplayWorld(engine::Scene& scene);

struct GameplayBuild {
    explicit GameplayBuild(const char* scene) : sceneName(scene) {}

    // The named layout file built into the scene; nothing when the file cannot be read, after
    // one error line that starts with the scene's name, and the build has failed.
    std::optional<layout::BuiltLayout> BuildLayout(engine::Scene& scene, const std::string& file);
    std::optional<layout::BuiltLayout> BuildLayout(engine::Scene& scene, const layout::LoadResult& loaded);
    // The player vehicles, unless the build has failed.
    void BuildVehicles(engine::Scene& scene);
    // The riders, the shadow, both cameras and the run's InGameManager, which holds the player
    // vehicles and the cameras; the scene adds its layouts and screens to the manager. A failed
    // build gets only ReturnToMenu, and nullptr.
    InGameManager* BuildRun(engine::Scene& scene);

    const char* sceneName;
    bool failed = false;
    std::vector<engine::GameObject*> vehicles;
};

}  // namespace game::scenes
