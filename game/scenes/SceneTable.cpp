#include "scenes/SceneBuilders.h"
#include "progress/SceneNames.h"

namespace game::scenes {

void RegisterScenes() {
    using engine::SceneTable;
    SceneTable::Register(kSplash, BuildSplash);
    SceneTable::Register(kLoading, BuildLoading);
    SceneTable::Register(kFigureLineup, BuildFigureLineup);
    SceneTable::Register(kLayoutPreview, BuildLayoutPreview);
    SceneTable::Register(kProvingGround, BuildProvingGround);
    for (const char* name : {kMenu, kModeSelection, kLevelSelection, kCarselection, kCarSelection, kCharacterSelection,
                             kIngameLevels, kIngameFreeRoam, kLevelComplete, kLevelFail, kMenuSample,
                             kLevelSelectionSample, kUpgradeSample, kSampleLevelSelection, kLevelCompleteSample,
                             kLevelFailSample}) {
        SceneTable::Register(name, PlaceholderScene(name));
    }
}

}  // namespace game::scenes
