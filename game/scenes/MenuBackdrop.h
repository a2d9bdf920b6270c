// The main menu's stage, drawn in 3D behind the page: the starter bike with the chosen rider on
// it turning slowly on a lit stand beside a striped ramp, cones and a start banner, under a
// dusk sky in the page palette. The page's canvas draws over it, so the builder keeps the
// stage's shapes to the sides and below the buttons.
#pragma once

#include "engine/Scene.h"

namespace game::scenes {

// Adds the camera, light, sky and stage to `scene` in one step (a few dozen shapes).
void BuildMenuBackdrop(engine::Scene& scene);

}  // namespace game::scenes
