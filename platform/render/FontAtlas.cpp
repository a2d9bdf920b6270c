#include "render/FontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <iterator>

namespace render {
namespace {
// Not const: stb_truetype takes the code point list through a plain int pointer. Latin
// Extended-A (Polish, Czech, ...) and Cyrillic (Russian, Ukrainian, ...), then the typographic
// marks: in ascending order, so a glyph is found by binary search.
int kMarks[] = {
#include "render/GlyphCoverage.inc"
    0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2122, 0x2190,
    0x2191, 0x2192, 0x2193, 0x21BA, 0x21BB, 0x2302, 0x25B6, 0x2605, 0x2713, 0x2716};
constexpr int kMarkCount = static_cast<int>(std::size(kMarks));
}  // namespace

std::unique_ptr<FontAtlas> FontAtlas::Bake(const std::vector<unsigned char>& fontData, int pixelHeight) {
    stbtt_fontinfo info;
    if (fontData.size() < 12 || pixelHeight <= 0) return nullptr;
    const int offset = stbtt_GetFontOffsetForIndex(fontData.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, fontData.data(), offset)) return nullptr;

    auto atlas = std::unique_ptr<FontAtlas>(new FontAtlas);
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelHeight));
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    atlas->ascent_ = static_cast<float>(ascent) * scale;
    atlas->lineHeight_ = static_cast<float>(ascent - descent + lineGap) * scale;

    // Start with a square that usually fits (a glyph box averages under 0.4 em squared) and
    // double it until every glyph packs; a tight atlas is quicker to convert and upload.
    int side = 128;
    constexpr int total = kLatinCount + kMarkCount;
    while (side * side < total * pixelHeight * pixelHeight * 2 / 5) side *= 2;
    std::vector<stbtt_packedchar> packed(total);
    stbtt_pack_range ranges[2] = {};
    ranges[0].font_size = ranges[1].font_size = static_cast<float>(pixelHeight);
    ranges[0].first_unicode_codepoint_in_range = kFirst;
    ranges[0].num_chars = kLatinCount;
    ranges[0].chardata_for_range = packed.data();
    ranges[1].array_of_unicode_codepoints = kMarks;
    ranges[1].num_chars = kMarkCount;
    ranges[1].chardata_for_range = packed.data() + kLatinCount;
    std::vector<unsigned char> coverage;
    for (; side <= 4096; side *= 2) {
        coverage.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, coverage.data(), side, side, 0, 1, nullptr)) return nullptr;
        const bool ok = stbtt_PackFontRanges(&pack, fontData.data(), 0, ranges, 2) != 0;
        stbtt_PackEnd(&pack);
        if (ok) break;
    }
    if (side > 4096) return nullptr;

    atlas->width_ = atlas->height_ = side;
    atlas->coverage_ = std::move(coverage);
    atlas->glyphs_.reserve(total);
    for (const stbtt_packedchar& p : packed) {
        atlas->glyphs_.push_back({p.x0, p.y0, p.x1, p.y1, p.xoff, p.yoff, p.xadvance, p.xoff2, p.yoff2});
    }
    return atlas;
}

bool FontAtlas::Glyph(char32_t codePoint, GlyphQuad& out) const {
    std::size_t index = 0;
    if (codePoint >= kFirst && codePoint < static_cast<char32_t>(kFirst + kLatinCount)) {
        index = codePoint - kFirst;
    } else {
        const int* mark = std::lower_bound(std::begin(kMarks), std::end(kMarks), static_cast<int>(codePoint));
        if (mark == std::end(kMarks) || *mark != static_cast<int>(codePoint)) return false;
        index = static_cast<std::size_t>(kLatinCount + (mark - std::begin(kMarks)));
    }
    const Packed& p = glyphs_[index];
    const float w = static_cast<float>(width_), h = static_cast<float>(height_);
    out.x0 = p.xoff;
    out.y0 = p.yoff;
    out.x1 = p.xoff2;
    out.y1 = p.yoff2;
    out.u0 = p.x0 / w;
    out.v0 = p.y0 / h;
    out.u1 = p.x1 / w;
    out.v1 = p.y1 / h;
    out.advance = p.xadvance;
    return true;
}

}  // namespace render
