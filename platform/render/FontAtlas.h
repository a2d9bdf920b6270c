// One TrueType font baked at one pixel size into a coverage bitmap (one byte a pixel: white
// glyphs on a clear background once drawn) with stb_truetype. Covers the printable Latin-1 range,
// the typographic marks game texts use (dashes, curly quotes, bullet, ellipsis, euro, arrows,
// check mark), Latin Extended-A and Cyrillic, so every shipped language draws whole.
// No GPU involved: the renderer takes the coverage once, uploads it as a single-channel texture
// and the atlas keeps only its glyph boxes.
//
// Latin Extended-A and Cyrillic (more than half of the glyphs, and of the bitmap) are baked in
// only once a text asks for one of their letters: the atlas is then baked again with them, its
// version goes up and its coverage is there to be taken again. Until then a page in a Latin-1
// language holds the bitmap its letters need. At display sizes (a title, the start countdown),
// where the whole of Latin-1 alone takes megabytes, only the glyphs asked for are baked, each
// new one baking the atlas again.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "render/GlyphSource.h"

namespace render {

// A font file's bytes, kept for as long as an atlas may bake from them (a file mapped into
// memory holds only the pages of the glyphs baked so far).
using FontData = std::shared_ptr<const std::span<const unsigned char>>;
// Bytes held in memory as font data.
FontData FontDataOf(std::vector<unsigned char> bytes);

class FontAtlas : public GlyphSource {
public:

    // Null when the bytes are not a font stb_truetype can read. The atlas keeps the font data
    // (shared, not copied) for the scripts it may have to bake in later.
    static std::unique_ptr<FontAtlas> Bake(FontData fontData, int pixelHeight);

    // From this pixel height on, an atlas bakes only the glyphs asked for.
    static constexpr int kDisplaySize = 64;

    // A glyph not baked yet (a letter of Latin Extended-A or Cyrillic, any at a display size) is
    // baked in first.
    bool Glyph(char32_t codePoint, GlyphQuad& out) const override;
    float ascent() const override { return ascent_; }
    float lineHeight() const override { return lineHeight_; }

    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }
    // Counts the bakes: the glyph boxes and the coverage of another version are another bitmap's.
    int version() const { return bitmap_.version; }
    // The coverage bitmap, width x height bytes, top row first; handed over once a version
    // (empty after).
    std::vector<std::uint8_t> TakeCoverage() const { return std::move(bitmap_.coverage); }

private:
    struct Packed {
        unsigned short x0, y0, x1, y1;
        float xoff, yoff, xadvance, xoff2, yoff2;
        bool baked;
    };
    // What a bake makes; mutable, as a lookup may bake the further scripts in.
    struct Bitmap {
        std::vector<Packed> glyphs;  // Latin-1 first, then the further scripts and marks in the order of kMarks
        std::vector<std::uint8_t> coverage;
        int width = 0, height = 0;
        int version = 0;
    };
    FontAtlas(FontData fontData, int pixelHeight) : font_(std::move(fontData)), pixelHeight_(pixelHeight) {}
    // Bakes the glyphs marked in `wanted` (one flag per glyph, in the order of Bitmap::glyphs).
    bool BakeBitmap(const std::vector<bool>& wanted) const;
    // What a miss of glyph `index` adds to the glyphs baked: the glyph, or its whole script.
    void Want(std::size_t index) const;

    FontData font_;
    int pixelHeight_;
    mutable Bitmap bitmap_;
    mutable std::vector<bool> wanted_;
    float ascent_ = 0, lineHeight_ = 0;
};

}  // namespace render
