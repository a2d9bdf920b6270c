#include "scenes/SceneBuilders.h"
#include "progress/SceneNames.h"

namespace game::scenes {

void RegisterScenes() {
    using engine::SceneTable;
    SceneTable::Register(kSplash, BuildSplash);
    SceneTable::Register(kLoading, BuildLoading);
    SceneTable::Register(kLevelComplete, BuildLevelComplete);
    SceneTable::Register(kLevelFail, BuildLevelFail);
    SceneTable::Register(kIngameLevels, BuildIngameLevels);
    SceneTable::Register(kIngameFreeRoam, BuildIngameFreeRoam);
    SceneTable::Register(kFigureLineup, BuildFigureLineup);
    SceneTable::Register(kLayoutPreview, BuildLayoutPreview);
    SceneTable::Register(kProvingGround, BuildProvingGround);
    SceneTable::Register(kCharacterSelection, BuildCharacterSelection);
    SceneTable::Register(kCarselection, BuildCarselection);
    SceneTable::Register(kCarSelection, BuildCarSelection);
    SceneTable::Register(kUpgradeSample, BuildUpgradeSample);
    for (const char* name : {kMenu, kModeSelection, kLevelSelection, kMenuSample, kLevelSelectionSample,
                             kSampleLevelSelection, kLevelCompleteSample, kLevelFailSample}) {
        SceneTable::Register(name, PlaceholderScene(name));
    }
}

}  // namespace game::scenes
