// Turns a loaded layout into scene objects under one root, inactive until the game activates
// it, and hands back what the gameplay code attaches its components to. Trigger volumes are
// objects named by kind ("Checkpoint2", "FailZone5") carrying a trigger box; level pieces get
// static colliders; checkpoint gates have a child "Light" whose MeshRenderer colour the game
// changes to show the next one.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "layout/Layout.h"

namespace game::layout {

struct BuiltProp {
    engine::GameObject* object = nullptr;
    int points = 0;
};

struct BuiltCharacter {
    engine::GameObject* object = nullptr;
    int points = 0;
    std::vector<engine::Vec3> walkPath;
};

struct BuiltLayout {
    engine::GameObject* root = nullptr;  // inactive
    std::vector<engine::GameObject*> pieces;  // one per piece of the layout, in its order

    // Levels.
    engine::GameObject* start = nullptr;           // the level start trigger and first respawn point
    engine::GameObject* startingCamera = nullptr;  // the starting camera trigger
    std::vector<engine::GameObject*> checkpoints;  // in driving order, inactive
    engine::GameObject* finish = nullptr;
    std::vector<engine::GameObject*> confetti;     // particle systems at the finish
    std::vector<engine::GameObject*> failZones;
    std::vector<engine::GameObject*> rampEntries;
    std::vector<engine::GameObject*> rampExits;
    float levelTime = 0;

    // Themes.
    engine::GameObject* themeEntry = nullptr;
    std::vector<engine::GameObject*> spawnPoints;
    std::vector<engine::GameObject*> freeRoamCheckpoints;  // in driving order, all but the first inactive
    engine::GameObject* city = nullptr;                    // the hidden city part, inactive
    std::vector<engine::GameObject*> enableCityTriggers;
    std::vector<BuiltCharacter> characters;

    std::vector<BuiltProp> props;
    DrivingPath drivingLine;
};

class LayoutBuilder {
public:
    // Builds into `scene`, under `parent` when given. The root is named after the layout.
    static BuiltLayout Build(const Layout& layout, engine::Scene& scene, engine::GameObject* parent = nullptr);
};

}  // namespace game::layout
