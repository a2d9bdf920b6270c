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
    // Latin-1 and the marks; at a display size, nothing until asked.
    atlas->wanted_.assign(kGlyphCount, pixelHeight < kDisplaySize);
    for (int i = kLatinCount; i < kLatinCount + ScriptCount(); ++i) atlas->wanted_[static_cast<std::size_t>(i)] = false;
    if (!atlas->BakeBitmap(atlas->wanted_)) return nullptr;
    return atlas;
}

void FontAtlas::Want(std::size_t index) const {
    if (pixelHeight_ >= kDisplaySize) {
        wanted_[index] = true;
        return;
    }
    // Below display sizes a script comes whole: a text in it has many of its letters.
    const auto first = static_cast<std::size_t>(kLatinCount), last = first + static_cast<std::size_t>(ScriptCount());
    if (index >= first && index < last) {
        for (std::size_t i = first; i < last; ++i) wanted_[i] = true;
    } else {
        wanted_[index] = true;
    }
}

bool FontAtlas::BakeBitmap(const std::vector<bool>& wanted) const {
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, font_->data(), stbtt_GetFontOffsetForIndex(font_->data(), 0))) return false;
    // One range of the code points wanted, in the order of the glyph table.
    std::vector<int> codePoints;
    std::vector<std::size_t> indices;
    for (std::size_t i = 0; i < static_cast<std::size_t>(kGlyphCount); ++i) {
        if (!wanted[i]) continue;
        codePoints.push_back(i < kLatinCount ? static_cast<int>(kFirst + i) : kMarks[i - kLatinCount]);
        indices.push_back(i);
    }
    const int baking = static_cast<int>(codePoints.size());
    std::vector<stbtt_packedchar> packed(codePoints.size() + 1);  // never empty
    stbtt_pack_range range = {};
    range.font_size = static_cast<float>(pixelHeight_);
    range.array_of_unicode_codepoints = codePoints.data();
    range.num_chars = baking;
    range.chardata_for_range = packed.data();

    // Start with the smallest power-of-two rectangle (twice as wide as high, or square) that
    // usually fits (a glyph box averages under 0.4 em squared) and grow it until every glyph
    // packs; a tight atlas is quicker to convert and upload, and holds less memory.
    const long long estimate = static_cast<long long>(baking) * pixelHeight_ * pixelHeight_ * 2 / 5;
    std::vector<unsigned char> coverage;
    int width = 0, height = 0;
    for (int side = 16; side <= 4096 && width == 0; side *= 2) {
        for (const int rows : {side / 2, side}) {
            if (static_cast<long long>(side) * rows < estimate) continue;
            coverage.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(rows), 0);
            stbtt_pack_context pack;
            if (!stbtt_PackBegin(&pack, coverage.data(), side, rows, 0, 1, nullptr)) return false;
            const bool ok = baking == 0 || stbtt_PackFontRanges(&pack, font_->data(), 0, &range, 1) != 0;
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
    ++bitmap_.version;
    bitmap_.glyphs.assign(kGlyphCount, Packed{});
    for (std::size_t k = 0; k < indices.size(); ++k) {
        const stbtt_packedchar& p = packed[k];
        bitmap_.glyphs[indices[k]] = {p.x0, p.y0, p.x1, p.y1, p.xoff, p.yoff, p.xadvance, p.xoff2, p.yoff2, true};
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
    if (!bitmap_.glyphs[index].baked) {
        Want(index);
        if (!BakeBitmap(wanted_)) return false;
    }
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
