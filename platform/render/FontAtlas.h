// One TrueType font baked at one pixel size into a coverage bitmap (one byte a pixel: white
// glyphs on a clear background once drawn) with stb_truetype. Covers the printable Latin-1 range,
// the typographic marks game texts use (dashes, curly quotes, bullet, ellipsis, euro, arrows,
// check mark), Latin Extended-A and Cyrillic, so every shipped language draws whole.
// No GPU involved: the renderer takes the coverage once, uploads it as a single-channel texture
// and the atlas keeps only its glyph boxes.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "render/GlyphSource.h"

namespace render {

class FontAtlas : public GlyphSource {
public:
    // Null when the bytes are not a font stb_truetype can read. The atlas copies what it
    // needs, so fontData may go once it returns.
    static std::unique_ptr<FontAtlas> Bake(const std::vector<unsigned char>& fontData, int pixelHeight);

    bool Glyph(char32_t codePoint, GlyphQuad& out) const override;
    float ascent() const override { return ascent_; }
    float lineHeight() const override { return lineHeight_; }

    int width() const { return width_; }
    int height() const { return height_; }
    // The coverage bitmap, width x height bytes, top row first; handed over once (empty after).
    std::vector<std::uint8_t> TakeCoverage() const { return std::move(coverage_); }

private:
    static constexpr int kFirst = 32;
    static constexpr int kLatinCount = 224;  // 32..255

    struct Packed {
        unsigned short x0, y0, x1, y1;
        float xoff, yoff, xadvance, xoff2, yoff2;
    };
    std::vector<Packed> glyphs_;  // Latin-1 first, then the marks in the order of kMarks
    mutable std::vector<std::uint8_t> coverage_;  // mutable: handed over after the bake
    int width_ = 0, height_ = 0;
    float ascent_ = 0, lineHeight_ = 0;
};

}  // namespace render
