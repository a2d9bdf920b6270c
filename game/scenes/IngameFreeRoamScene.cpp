// Scene "Ingame_FreeRoam": the four free-roam themes (City1, City2, Snow, Desert), all inactive
// until the run picks one, the player vehicles, riders, cameras, the run's screens and its
// InGameManager with the time limits and target scores a run draws from. A theme file that
// cannot be read is named in one error and the scene sends the player back to the menu.
#include <memory>
#include <vector>

#include "layout/LayoutFiles.h"
#include "pages/ModeSelectManager.h"
#include "progress/Economy.h"
#include "progress/SceneNames.h"
#include "scenes/GameplayHud.h"
#include "scenes/GameplayLayouts.h"
#include "scenes/GameplayRun.h"
#include "scenes/SceneBuilders.h"

namespace game::scenes {
namespace {

struct FreeRoamBuild : GameplayBuild {
    FreeRoamBuild() : GameplayBuild(kIngameFreeRoam) {}
    std::vector<engine::GameObject*> themes;
};

constexpr layout::Theme kThemes[] = {layout::Theme::City1, layout::Theme::City2, layout::Theme::Snow,
                                     layout::Theme::Desert};

}  // namespace

void BuildIngameFreeRoam(engine::SceneBuild& build) {
    auto state = std::make_shared<FreeRoamBuild>();
    build.AddStep([](engine::Scene& scene) { BuildGameplayWorld(scene); });
    for (layout::Theme theme : kThemes) {
        build.AddStep([state, theme](engine::Scene& scene) {
            if (state->failed) return;
            const std::optional<layout::BuiltLayout> built =
                state->BuildLayout(scene, layout::LayoutFiles::ThemeName(theme));
            if (!built) return;
            AttachThemeGameplay(*built, theme);
            state->themes.push_back(built->root);
        });
    }
    build.AddStep([state](engine::Scene& scene) { state->BuildVehicles(scene); });
    build.AddStep([state](engine::Scene& scene) {
        InGameManager* manager = state->BuildRun(scene);
        if (!manager) return;
        // The level modes have a scene of their own: a run that arrives here plays free roam.
        if (ModeSelectManager::modetype != ModeType::multiplayer) ModeSelectManager::modetype = ModeType::freeRoam;
        for (engine::GameObject* theme : state->themes) manager->themes.emplace_back(theme);
        const Economy& economy = Economy::Current();
        manager->secondsArray.assign(economy.freeRoamSeconds.begin(), economy.freeRoamSeconds.end());
        manager->reachTargetScoreArray.assign(economy.freeRoamTargets.begin(), economy.freeRoamTargets.end());
        BuildGameplayHud(scene, *manager, HudMode::FreeRoam);
    });
}

}  // namespace game::scenes
