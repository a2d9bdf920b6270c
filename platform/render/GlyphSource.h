// What text layout needs to know of a font at one pixel size: each glyph's quad on the atlas
// and the line metrics. FontAtlas is the real one; tests may use a fixed-width stand-in.
#pragma once

namespace render {

struct GlyphQuad {
    // Relative to the pen on the baseline, in pixels, y down.
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // atlas coordinates, 0 to 1
    float advance = 0;                     // pen movement to the next glyph
};

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // False when the font has no glyph for the code point (layout then uses '?').
    virtual bool Glyph(char32_t codePoint, GlyphQuad& out) const = 0;
    virtual float ascent() const = 0;      // pixels above the baseline
    virtual float lineHeight() const = 0;  // baseline to baseline
};

}  // namespace render
