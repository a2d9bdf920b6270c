// Gives built level and theme layouts their gameplay: the level's data and checkpoints, the
// start, checkpoint, finish and fail triggers, the camera triggers round the ramps, scoring
// props and walking characters; for a theme its spawn points, entry, free-roam checkpoints and
// hidden city part.
#pragma once

#include "layout/Layout.h"
#include "layout/LayoutBuilder.h"

namespace game::scenes {

void AttachLevelGameplay(const layout::BuiltLayout& built);
void AttachThemeGameplay(const layout::BuiltLayout& built, layout::Theme theme);

}  // namespace game::scenes
