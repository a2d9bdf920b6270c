#include "render/FontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <iterator>

namespace render {
namespace {
constexpr int kFirst = 32;
constexpr int kLatinCount = 224;  // 32..255

// Not const: stb_truetype takes the code point list through a plain int pointer. Latin
// Extended-A (Polish, Czech, ...) and Cyrillic (Russian, Ukrainian, ...), then the typographic
// marks: in ascending order, so a glyph is found by binary search.
int kMarks[] = {
#include "render/GlyphCoverage.inc"
    0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x20AC, 0x2122, 0x2190,
    0x2191, 0x2192, 0x2193, 0x21BA, 0x21BB, 0x2302, 0x25B6, 0x2605, 0x2713, 0x2716};
constexpr int kMarkCount = static_cast<int>(std::size(kMarks));
constexpr int kGlyphCount = kLatinCount + kMarkCount;

// How many of kMarks are the further scripts' letters (all of them below the marks' U+2000).
int ScriptCount() {
    static const int count = static_cast<int>(std::lower_bound(std::begin(kMarks), std::end(kMarks), 0x2000) - std::begin(kMarks));
    return count;
}
}  // namespace

FontData FontDataOf(std::vector<unsigned char> bytes) {
    struct Held {
        std::vector<unsigned char> bytes;
        std::span<const unsigned char> view;
    };
    auto held = std::make_shared<Held>();
    held->bytes = std::move(bytes);
    held->view = held->bytes;
    return FontData(held, &held->view);
}

std::unique_ptr<FontAtlas> FontAtlas::Bake(FontData fontData, int pixelHeight) {
    if (!fontData || fontData->size() < 12 || pixelHeight <= 0) return nullptr;
    stbtt_fontinfo info;
    const int offset = stbtt_GetFontOffsetForIndex(fontData->data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, fontData->data(), offset)) return nullptr;

    auto atlas = std::unique_ptr<FontAtlas>(new FontAtlas(std::move(fontData), pixelHeight));
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixelHeight));
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    atlas->ascent_ = static_cast<float>(ascent) * scale;
    atlas->lineHeight_ = static_cast<float>(ascent - descent + lineGap) * scale;
    if (!atlas->BakeBitmap(false)) return nullptr;
    return atlas;
}

bool FontAtlas::BakeBitmap(bool scripts) const {
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, font_->data(), stbtt_GetFontOffsetForIndex(font_->data(), 0))) return false;
    const int skipped = scripts ? 0 : ScriptCount();  // the further scripts' letters left out
    const int baking = kGlyphCount - skipped;

    std::vector<stbtt_packedchar> packed(kGlyphCount);
    stbtt_pack_range ranges[2] = {};
    ranges[0].font_size = ranges[1].font_size = static_cast<float>(pixelHeight_);
    ranges[0].first_unicode_codepoint_in_range = kFirst;
    ranges[0].num_chars = kLatinCount;
    ranges[0].chardata_for_range = packed.data();
    ranges[1].array_of_unicode_codepoints = kMarks + skipped;
    ranges[1].num_chars = kMarkCount - skipped;
    ranges[1].chardata_for_range = packed.data() + kLatinCount + skipped;

    // Start with the smallest power-of-two rectangle (twice as wide as high, or square) that
    // usually fits (a glyph box averages under 0.4 em squared) and grow it until every glyph
    // packs; a tight atlas is quicker to convert and upload, and holds less memory.
    const long long estimate = static_cast<long long>(baking) * pixelHeight_ * pixelHeight_ * 2 / 5;
    std::vector<unsigned char> coverage;
    int width = 0, height = 0;
    for (int side = 128; side <= 4096 && width == 0; side *= 2) {
        for (const int rows : {side / 2, side}) {
            if (static_cast<long long>(side) * rows < estimate) continue;
            coverage.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(rows), 0);
            stbtt_pack_context pack;
            if (!stbtt_PackBegin(&pack, coverage.data(), side, rows, 0, 1, nullptr)) return false;
            const bool ok = stbtt_PackFontRanges(&pack, font_->data(), 0, ranges, 2) != 0;
            stbtt_PackEnd(&pack);
            if (ok) {
                width = side;
                height = rows;
                break;
            }
        }
    }
    if (width == 0) return false;

    bitmap_.width = width;
    bitmap_.height = height;
    bitmap_.coverage = std::move(coverage);
    bitmap_.scripts = scripts;
    ++bitmap_.version;
    bitmap_.glyphs.clear();
    bitmap_.glyphs.reserve(kGlyphCount);
    for (int i = 0; i < kGlyphCount; ++i) {
        const stbtt_packedchar& p = packed[static_cast<std::size_t>(i)];
        const bool baked = i < kLatinCount || i >= kLatinCount + skipped;
        bitmap_.glyphs.push_back({p.x0, p.y0, p.x1, p.y1, p.xoff, p.yoff, p.xadvance, p.xoff2, p.yoff2, baked});
    }
    return true;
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
    if (!bitmap_.glyphs[index].baked && (bitmap_.scripts || !BakeBitmap(true))) return false;
    const Packed& p = bitmap_.glyphs[index];
    const float w = static_cast<float>(bitmap_.width), h = static_cast<float>(bitmap_.height);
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
