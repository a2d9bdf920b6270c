// The full-screen cover of a page: a popup's dimmer or a page's own background, a plain quad over
// the whole screen at least half opaque. What lies under it (the 3D stage and the UI drawn before
// it) is kept as one image while the cover stands (see Renderer), so neither the stage nor the
// dimmer is drawn again every frame. Found on the CPU, without a GPU.
#pragma once

#include <cstddef>

#include "render/UiBatch.h"

namespace render {

// The vertex index just past the last cover among the batch's first `end` vertices, for a
// screen of width x height pixels; 0 when there is none.
std::size_t CoverEnd(const UiBatch& batch, std::size_t end, int width, int height);

}  // namespace render
