// Scene "Ingame_Levels": the level catalog's layouts on their shared ground (cut round every
// level's holes, each level carrying its own copy of the cut tiles), and after them the
// player's level chosen for this run if there is one, all inactive until the run activates
// one; the player vehicles, riders, cameras, the run's screens and its InGameManager. Built over several steps, five levels a step, so the loading bar moves.
// A layout file that cannot be read is named in one error and the scene sends the player back
// to the menu before any run starts.
#include <algorithm>
#include <memory>
#include <vector>

#include "layout/GroundCut.h"
#include "layout/LayoutFiles.h"
#include "pages/ModeSelectManager.h"
#include "progress/LevelCatalog.h"
#include "progress/RunChoice.h"
#include "progress/SceneNames.h"
#include "scenes/GameplayHud.h"
#include "scenes/GameplayLayouts.h"
#include "scenes/GameplayRun.h"
#include "scenes/SceneBuilders.h"

namespace game::scenes {
namespace {

constexpr std::size_t kLevelsPerStep = 5;

struct LevelsBuild : GameplayBuild {
    LevelsBuild() : GameplayBuild(kIngameLevels) {}
    engine::GameObject* base = nullptr;
    // Every level read before any is built: the ground they share is cut round all their holes.
    std::vector<layout::LoadResult> loaded;
    std::vector<engine::GameObject*> levels;
};

// The built-in levels in order, then the player's level chosen for this run if there is one.
std::vector<layout::LoadResult> LoadLevels() {
    std::vector<layout::LoadResult> loaded;
    for (int number = 1; number <= LevelCatalog::Count(); ++number) {
        // A fault in the <level> element stops the build as a fault in its track does.
        const LevelEntry& entry = *LevelCatalog::Level(number);
        loaded.push_back(entry.good() ? layout::LayoutFiles::Load(LevelCatalog::FileName(number))
                                      : layout::LoadResult{std::nullopt, entry.fault});
    }
    // A player's level rides as the level after the built-in ones (RunChoice::level says so).
    if (!RunChoice::levelFile.empty()) loaded.push_back(layout::LoadLayoutFile(RunChoice::levelFile));
    return loaded;
}

}  // namespace

void BuildIngameLevels(engine::SceneBuild& build) {
    auto state = std::make_shared<LevelsBuild>();
    build.AddStep([state](engine::Scene& scene) {
        BuildGameplayWorld(scene);
        state->loaded = LoadLevels();
        layout::LoadResult base = layout::LayoutFiles::Load(layout::LayoutFiles::kBaseName);
        if (base) {
            std::vector<layout::Layout*> levels;
            for (layout::LoadResult& level : state->loaded) {
                if (level) levels.push_back(&*level.layout);
            }
            layout::ShareGround(*base.layout, levels);
        }
        const std::optional<layout::BuiltLayout> built = state->BuildLayout(scene, base);
        if (built) state->base = built->root;
    });
    // A few levels a step: the loading page moves its bar once a frame, and a step of a level
    // each kept the player waiting a frame per level for about a millisecond of work.
    const std::size_t count = static_cast<std::size_t>(LevelCatalog::Count()) + (RunChoice::levelFile.empty() ? 0 : 1);
    for (std::size_t first = 0; first < count; first += kLevelsPerStep) {
        build.AddStep([state, first](engine::Scene& scene) {
            const std::size_t last = std::min(first + kLevelsPerStep, state->loaded.size());
            for (std::size_t i = first; i < last && !state->failed; ++i) {
                const std::optional<layout::BuiltLayout> level = state->BuildLayout(scene, state->loaded[i]);
                if (!level) return;
                AttachLevelGameplay(*level);
                state->levels.push_back(level->root);
                state->loaded[i] = {};  // built: its pieces are in the scene now
            }
        });
    }
    build.AddStep([state](engine::Scene& scene) { state->BuildVehicles(scene); });
    build.AddStep([state](engine::Scene& scene) {
        InGameManager* manager = state->BuildRun(scene);
        if (!manager) return;
        // Free-roam runs have a scene of their own: one that arrives here (the scene opened by
        // name) plays the levels.
        if (ModeSelectManager::modetype == ModeType::freeRoam) ModeSelectManager::modetype = ModeType::Levels;
        for (engine::GameObject* level : state->levels) manager->gameLevels.emplace_back(level);
        manager->levelsBase = state->base;
        BuildGameplayHud(scene, *manager, HudMode::Levels);
    });
}

}  // namespace game::scenes
