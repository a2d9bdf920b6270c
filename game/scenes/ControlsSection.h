// The settings' keys and buttons page (ControlsPage): a row for each driving action with its
// key and its controller button, each a button that rebinds it, then "DEFAULTS" and "BACK".
#pragma once

#include "engine/GameObject.h"

namespace game::scenes {

// Under `canvas`, inactive; "BACK" shows `settingsPage` again.
engine::GameObject& BuildControlsPage(engine::GameObject& canvas, engine::GameObject& settingsPage);

}  // namespace game::scenes
