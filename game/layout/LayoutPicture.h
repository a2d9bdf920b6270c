// A small picture of a layout, drawn on the CPU from its pieces: the level's ground, and every
// piece as a flat-shaded solid (ramps as wedges) seen from above and behind the start, the
// way a player first meets the level. Pages show it on their cards; it needs no window, so
// the same picture comes out headless, in tests and on any screen.
#pragma once

#include <cstdint>
#include <vector>

#include "layout/Layout.h"

namespace game::layout {

struct LayoutPicture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel

    engine::Color At(int x, int y) const;
};

LayoutPicture DrawLayoutPicture(const Layout& layout, int width, int height);

}  // namespace game::layout
