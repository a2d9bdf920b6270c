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
void BuildMenuScene(engine::SceneBuild& build);
void BuildModeSelection(engine::SceneBuild& build);
void BuildLevelSelection(engine::SceneBuild& build);
// The sample page set; "0_LevelSelection" is the sample level selection as well.
void BuildMenuSample(engine::SceneBuild& build);
void BuildLevelSelectionSample(engine::SceneBuild& build);
void BuildInGameSample(engine::SceneBuild& build);
void BuildLevelCompleteSample(engine::SceneBuild& build);
void BuildLevelFailSample(engine::SceneBuild& build);
void BuildIngameLevels(engine::SceneBuild& build);
void BuildIngameFreeRoam(engine::SceneBuild& build);
// The rider page, the carousel garage, the walk-around garage and the sample vehicle page.
void BuildCharacterSelection(engine::SceneBuild& build);
void BuildCarselection(engine::SceneBuild& build);
void BuildCarSelection(engine::SceneBuild& build);
void BuildUpgradeSample(engine::SceneBuild& build);
// A level or theme on its own, chosen by RAMPLINE_LAYOUT, for looking at layouts.
void BuildLayoutPreview(engine::SceneBuild& build);
// The rewards and their popups on a page of their own.
void BuildRewardsLineup(engine::SceneBuild& build);

// Registers every scene name of the game in the engine's scene table, and wires the page
// actions to the services they call (PageActionWiring.cpp).
void RegisterScenes();
void WirePageActions();

}  // namespace game::scenes
