// The parts of a gameplay scene's screen that drive and close a run: the on-screen driving
// controls with their pause panel, and the free-roam result popup.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace game::scenes {

// A canvas "DrivingCanvas" with MobileButtons: pedals, steering buttons and wheel, handbrake,
// boost, the pause and camera buttons (the view number in "NumberText"), and the pause panel
// "PausePopUp" on a canvas of its own above everything. Keyboard/gamepad controls keep only
// the pause and camera buttons.
engine::GameObject& MakeDrivingControls(engine::Scene& scene);
// The inactive popup "PreLevelComplete" with PreLC, its won and lost cards, under `canvas`;
// the gameplay manager activates it when the free-roam time is up.
engine::GameObject& MakeFreeRoamResult(engine::GameObject& canvas);

}  // namespace game::scenes
