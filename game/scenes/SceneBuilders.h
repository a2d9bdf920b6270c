// The builders of the scene table, one per scene (what a scene editor would store).
#pragma once

#include <string>

#include "engine/SceneManager.h"

namespace game::scenes {

void BuildSplash(engine::SceneBuild& build);
void BuildLoading(engine::SceneBuild& build);
// A look at the rider and crowd figures and the scene props.
void BuildFigureLineup(engine::SceneBuild& build);
void BuildProvingGround(engine::SceneBuild& build);
void BuildLevelComplete(engine::SceneBuild& build);
void BuildLevelFail(engine::SceneBuild& build);
engine::SceneBuilder PlaceholderScene(std::string title);
void BuildIngameLevels(engine::SceneBuild& build);
void BuildIngameFreeRoam(engine::SceneBuild& build);
// The rider page, the carousel garage, the walk-around garage and the sample vehicle page.
void BuildCharacterSelection(engine::SceneBuild& build);
void BuildCarselection(engine::SceneBuild& build);
void BuildCarSelection(engine::SceneBuild& build);
void BuildUpgradeSample(engine::SceneBuild& build);
// A level or theme on its own, chosen by RAMPLINE_LAYOUT, for looking at layouts.
void BuildLayoutPreview(engine::SceneBuild& build);

// Registers every scene name of the game in the engine's scene table.
void RegisterScenes();

}  // namespace game::scenes
