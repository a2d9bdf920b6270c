// Texts that fit their boxes in every language: a text wider than its box at its own size (or,
// when it wraps, whose lines run below the box) is drawn smaller, down to half its size; a
// wrapping text wraps first and shrinks only when its lines do not fit the height. One line
// that is a little taller than its box is left alone: boxes are sized to the font, not the line.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "render/GlyphSource.h"

namespace render {

using FontAt = std::function<const GlyphSource*(int pixelHeight)>;

// True when the text laid out at this font stays inside a box of that size.
bool FitsBox(std::string_view utf8, const GlyphSource& font, float boxWidth, float boxHeight, bool wrap);

// The largest pixel height, from `pixelHeight` down to half of it, at which the text fits;
// half of it when none does.
int FitPixelHeight(std::string_view utf8, int pixelHeight, float boxWidth, float boxHeight, bool wrap,
                   const FontAt& fontAt);

// The code points of the text the font has no glyph for, each once, in order of appearance.
std::u32string MissingGlyphs(std::string_view utf8, const GlyphSource& font);

}  // namespace render
