// The look the sample page set shares: a plain titled page with a caption saying it is a sample.
#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace game::ui {

// The canvas and the page root of a sample page, titled.
engine::GameObject& MakeSamplePage(engine::Scene& scene, const std::string& title);

}  // namespace game::ui
