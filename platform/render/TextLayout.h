// Places the glyphs of a UI text in its rectangle: UTF-8 decoding, line breaks at '\n',
// word wrapping at the rectangle's width, and the nine alignments. Pixels, y down.
// A word wider than the rectangle stays whole on its own line; lines that do not fit the
// height overflow it, as a text's rectangle does not clip.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Graphic.h"
#include "render/GlyphSource.h"

namespace render {

struct LaidGlyph {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
};

struct TextBox {
    float left = 0, top = 0, width = 0, height = 0;
};

std::u32string DecodeUtf8(std::string_view text);  // malformed bytes become U+FFFD

struct TextExtent {
    float width = 0;   // the widest line
    float height = 0;  // every line's height
    int lines = 0;
};

// The size LayoutText gives the text in a box `maxWidth` wide.
TextExtent MeasureText(std::string_view utf8, const GlyphSource& font, float maxWidth, bool wrap);

std::vector<LaidGlyph> LayoutText(std::string_view utf8, const GlyphSource& font, TextBox box,
                                  engine::TextAnchor alignment, bool wrap);

}  // namespace render
