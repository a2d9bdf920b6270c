// Scene "Ingame_Levels": the fifteen level layouts on their shared ground, all inactive until
// the run activates one, the player vehicles, riders, cameras, the run's screens and its
// InGameManager. Built over several steps, five levels a step, so the loading bar moves.
// A layout file that cannot be read is named in one error and the scene sends the player back
// to the menu before any run starts.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "gameplay/InGameManager.h"
#include "layout/LayoutBuilder.h"
#include "layout/LayoutFiles.h"
#include "pages/ModeSelectManager.h"
#include "physics/PhysicsWorld.h"
#include "scenes/GameplayHud.h"
#include "scenes/GameplayLayouts.h"
#include "scenes/GameplayRig.h"
#include "scenes/ReturnToMenu.h"
#include "scenes/SceneBuilders.h"
#include "scenes/SoundManagerObject.h"

namespace game::scenes {
namespace {

constexpr int kLevelsPerStep = 5;

struct LevelsBuild {
    bool failed = false;
    engine::GameObject* base = nullptr;
    std::vector<engine::GameObject*> levels;
    std::vector<engine::GameObject*> vehicles;
};

// Builds the named layout into the scene; false (after one error line) when its file is bad.
bool BuildLayout(engine::Scene& scene, const std::string& name, layout::BuiltLayout& built) {
    layout::LoadResult loaded = layout::LayoutFiles::Load(name);
    if (!loaded) {
        engine::Log::Error("Ingame_Levels: ", loaded.error);
        return false;
    }
    built = layout::LayoutBuilder::Build(*loaded.layout, scene);
    return true;
}

}  // namespace

void BuildIngameLevels(engine::SceneBuild& build) {
    auto state = std::make_shared<LevelsBuild>();
    build.AddStep([state](engine::Scene& scene) {
        MakeSoundManager(scene);
        BuildSun(scene);
        physics::PhysicsWorld::Get().SetKillHeight(kGameplayKillHeight);
        layout::BuiltLayout base;
        if (!BuildLayout(scene, layout::LayoutFiles::kBaseName, base)) {
            state->failed = true;
            return;
        }
        state->base = base.root;
    });
    // A few levels a step: the loading page moves its bar once a frame, and a step of a level
    // each kept the player waiting a frame per level for about a millisecond of work.
    for (int first = 1; first <= layout::LayoutFiles::kLevelCount; first += kLevelsPerStep) {
        build.AddStep([state, first](engine::Scene& scene) {
            const int last = std::min(first + kLevelsPerStep - 1, layout::LayoutFiles::kLevelCount);
            for (int number = first; number <= last && !state->failed; ++number) {
                layout::BuiltLayout level;
                if (!BuildLayout(scene, layout::LayoutFiles::LevelName(number), level)) {
                    state->failed = true;
                    return;
                }
                AttachLevelGameplay(level);
                state->levels.push_back(level.root);
            }
        });
    }
    build.AddStep([state](engine::Scene& scene) {
        if (!state->failed) state->vehicles = BuildPlayerVehicles(scene);
    });
    build.AddStep([state](engine::Scene& scene) {
        if (state->failed) {
            scene.CreateObject("ReturnToMenu").AddComponent<ReturnToMenu>();
            return;
        }
        // Free-roam runs have a scene of their own: one that arrives here (the scene opened by
        // name) plays the levels.
        if (ModeSelectManager::modetype == ModeType::freeRoam) ModeSelectManager::modetype = ModeType::Levels;
        BuildRiders(scene);
        BuildShadow(scene);
        const GameplayCameras cameras = BuildGameplayCameras(scene);
        auto& manager = scene.CreateObject("InGameManager").AddComponent<InGameManager>();
        for (engine::GameObject* vehicle : state->vehicles) manager.inGameCars.emplace_back(vehicle);
        for (engine::GameObject* level : state->levels) manager.gameLevels.emplace_back(level);
        manager.levelsBase = state->base;
        manager.inGameCamera = cameras.follow;
        manager.drivingCamera = cameras.driving;
        BuildGameplayHud(scene, manager, HudMode::Levels);
    });
}

}  // namespace game::scenes
