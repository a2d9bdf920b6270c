// Scene "Ingame_Levels": the level catalog's layouts on their shared ground (each level with
// holes carrying its own cut copy of the tiles they touch, GroundSwap), and after them the
// player's level chosen for this run if there is one, all inactive until the run activates
// one; the player vehicles, riders, cameras, the run's screens and its InGameManager. Built over several steps, five levels a step, so the loading bar moves.
// A layout file that cannot be read is named in one error and the scene sends the player back
// to the menu before any run starts.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "layout/GroundCut.h"
#include "layout/GroundSwap.h"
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

constexpr int kLevelsPerStep = 5;

struct LevelsBuild : GameplayBuild {
    LevelsBuild() : GameplayBuild(kIngameLevels) {}

    // A level on the shared ground, cut round its holes.
    std::optional<layout::BuiltLayout> BuildLevel(engine::Scene& scene, layout::LoadResult loaded) {
        std::vector<std::size_t> tiles;
        if (loaded && baseLayout) tiles = layout::CutGroundFor(*baseLayout, *loaded.layout);
        std::optional<layout::BuiltLayout> level = BuildLayout(scene, loaded);
        if (level && base) layout::GroundSwap::Attach(*level, *base, tiles);
        return level;
    }

    std::optional<layout::Layout> baseLayout;
    std::optional<layout::BuiltLayout> base;
    std::vector<engine::GameObject*> levels;
};

}  // namespace

void BuildIngameLevels(engine::SceneBuild& build) {
    auto state = std::make_shared<LevelsBuild>();
    build.AddStep([state](engine::Scene& scene) {
        BuildGameplayWorld(scene);
        layout::LoadResult base = layout::LayoutFiles::Load(layout::LayoutFiles::kBaseName);
        state->base = state->BuildLayout(scene, base);
        state->baseLayout = std::move(base.layout);
    });
    // A few levels a step: the loading page moves its bar once a frame, and a step of a level
    // each kept the player waiting a frame per level for about a millisecond of work.
    const int count = LevelCatalog::Count();
    for (int first = 1; first <= count; first += kLevelsPerStep) {
        build.AddStep([state, first, count](engine::Scene& scene) {
            const int last = std::min(first + kLevelsPerStep - 1, count);
            for (int number = first; number <= last && !state->failed; ++number) {
                // A fault in the <level> element stops the build as a fault in its track does.
                const LevelEntry& entry = *LevelCatalog::Level(number);
                const std::optional<layout::BuiltLayout> level = state->BuildLevel(
                    scene, entry.good() ? layout::LayoutFiles::Load(LevelCatalog::FileName(number))
                                        : layout::LoadResult{std::nullopt, entry.fault});
                if (!level) return;
                AttachLevelGameplay(*level);
                state->levels.push_back(level->root);
            }
        });
    }
    // A player's level rides as the level after the built-in ones (RunChoice::level says so).
    if (!RunChoice::levelFile.empty()) {
        build.AddStep([state](engine::Scene& scene) {
            if (state->failed) return;
            const std::optional<layout::BuiltLayout> level =
                state->BuildLevel(scene, layout::LoadLayoutFile(RunChoice::levelFile));
            if (!level) return;
            AttachLevelGameplay(*level);
            state->levels.push_back(level->root);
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
        manager->levelsBase = state->base ? state->base->root : nullptr;
        BuildGameplayHud(scene, *manager, HudMode::Levels);
    });
}

}  // namespace game::scenes
