/*
 * Pairs the scene name constants with the functions that build those scenes, so that the engine
 * can open a scene by its name. It has to run before the first scene load, which relies on the
 * table filled here.
 */
#include "scenes/SceneBuilders.h"
#include "progress/SceneNames.h"
#include "scenes/StartupServices.h"

namespace game::scenes {

void RegisterScenes() {
    WirePageActions();
    using engine::SceneTable;
    SceneTable::Register(kSplash, BuildSplash);
    SceneTable::Register(kStartup, BuildStartup);
    SceneTable::Register(kLoading, BuildLoading);
    SceneTable::Register(kLevelComplete, BuildLevelComplete);
    SceneTable::Register(kLevelFail, BuildLevelFail);
    SceneTable::Register(kIngameLevels, BuildIngameLevels);
    SceneTable::Register(kIngameFreeRoam, BuildIngameFreeRoam);
    SceneTable::Register(kFigureLineup, BuildFigureLineup);
    SceneTable::Register(kLayoutPreview, BuildLayoutPreview);
    SceneTable::Register(kProvingGround, BuildProvingGround);
    SceneTable::Register(kRewardsLineup, BuildRewardsLineup);
    SceneTable::Register(kMenu, BuildMenuScene);
    SceneTable::Register(kModeSelection, BuildModeSelection);
    SceneTable::Register(kLevelSelection, BuildLevelSelection);
    SceneTable::Register(kMenuSample, BuildMenuSample);
    SceneTable::Register(kLevelSelectionSample, BuildLevelSelectionSample);
    // The second name for the builder on the line above: either name opens the same sample page,
    // and a change to that builder shows under both.
    SceneTable::Register(kSampleLevelSelection, BuildLevelSelectionSample);
    SceneTable::Register(kInGameSample, BuildInGameSample);
    SceneTable::Register(kLevelCompleteSample, BuildLevelCompleteSample);
    SceneTable::Register(kLevelFailSample, BuildLevelFailSample);
    SceneTable::Register(kCharacterSelection, BuildCharacterSelection);
    // This name and the next differ only in the case of one letter but lead to different builders,
    // the carousel garage here and the walk-around garage below.
    SceneTable::Register(kCarselection, BuildCarselection);
    SceneTable::Register(kCarSelection, BuildCarSelection);
    SceneTable::Register(kUpgradeSample, BuildUpgradeSample);
}

}  // namespace game::scenes
