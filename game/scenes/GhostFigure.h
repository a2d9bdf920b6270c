// The figure a ghost rides as (gameplay/GhostRider.h): the vehicle's model with the rider in the
// riding pose, every shape washed towards `tint` and see-through by its alpha. No collider, no
// dynamics: the ghost's component moves it.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace game::scenes {

engine::GameObject& BuildGhostFigure(engine::Scene& scene, int vehicle, int rider, engine::Color tint);

}  // namespace game::scenes
