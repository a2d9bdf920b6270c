// The screens of a gameplay run, wired into its InGameManager: the top bar (pause, reset and
// rider buttons, the level timer, or the free-roam timer and score), the start banner, the
// mission card, the pre-level-fail offer with its draining bar, the pause panel, the free-roam
// result popup's place, and the driving controls' canvas.
#pragma once

#include "engine/Scene.h"
#include "gameplay/InGameManager.h"

namespace game::scenes {

enum class HudMode { Levels, FreeRoam };

void BuildGameplayHud(engine::Scene& scene, InGameManager& manager, HudMode mode);

}  // namespace game::scenes
