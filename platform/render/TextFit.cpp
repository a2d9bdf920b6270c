/*
 * Shrinks a text until its measured layout fits its box, and lists the characters a font has no
 * glyph for.
 */
#include "render/TextFit.h"

#include <algorithm>
#include <cmath>

#include "render/TextLayout.h"

namespace render {

namespace {
constexpr float kSlack = 0.5f;  // pixels: rounding of the pen never counts as overflow
}

bool FitsBox(std::string_view utf8, const GlyphSource& font, float boxWidth, float boxHeight, bool wrap) {
    const TextExtent extent = MeasureText(utf8, font, boxWidth, wrap);
    if (extent.width > boxWidth + kSlack) return false;
    return extent.lines <= 1 || extent.height <= boxHeight + kSlack;
}

int FitPixelHeight(std::string_view utf8, int pixelHeight, float boxWidth, float boxHeight, bool wrap,
                   const FontAt& fontAt) {
    const int smallest = std::max(1, pixelHeight / 2);
    for (int size = pixelHeight; size > smallest;) {
        const GlyphSource* font = fontAt(size);
        // Without a font at some size the search gives up and returns the size first asked for,
        // not the last one tried.
        if (!font) return pixelHeight;
        const TextExtent extent = MeasureText(utf8, *font, boxWidth, wrap);
        if (FitsBox(utf8, *font, boxWidth, boxHeight, wrap)) return size;
        // Widths scale with the size: jump near the size that fits, then step down from there.
        const float byWidth = extent.width > 0 ? boxWidth / extent.width : 1.0f;
        // At size 40, a text 200 wide in a box of 150 jumps to 30. Where only the height is too
        // much, the 0.97 cap still forces a step, 40 to 38. Reaching `smallest` ends the loop, so
        // that size is returned without being measured.
        const int next = static_cast<int>(std::floor(static_cast<float>(size) * std::min(byWidth, 0.97f)));
        size = std::min(size - 1, std::max(next, smallest));
    }
    return smallest;
}

std::u32string MissingGlyphs(std::string_view utf8, const GlyphSource& font) {
    std::u32string missing;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c == U'\n' || c == U' ') continue;
        GlyphQuad q;
        if (!font.Glyph(c, q) && missing.find(c) == std::u32string::npos) missing.push_back(c);
    }
    return missing;
}

}  // namespace render
