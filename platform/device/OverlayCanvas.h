// A root canvas of the device's own that survives scene loads, drawn above the pages.
#pragma once

#include <string>

#include "engine/GameObject.h"

namespace device {

engine::GameObject& MakeOverlayCanvas(const std::string& name, int sortingOrder);

// A child element with a rectangle placed at `anchor` (0..1 in the parent), `position` from
// it and `size`, in reference canvas units.
engine::GameObject& MakeElement(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                                engine::Vec2 position, engine::Vec2 size);

}  // namespace device
