#include "render/FontAtlas.h"

#include <stb_truetype.h>

namespace render {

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
    while (side * side < kCount * pixelHeight * pixelHeight * 2 / 5) side *= 2;
    std::vector<stbtt_packedchar> packed(kCount);
    std::vector<unsigned char> coverage;
    for (; side <= 4096; side *= 2) {
        coverage.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, coverage.data(), side, side, 0, 1, nullptr)) return nullptr;
        const bool ok = stbtt_PackFontRange(&pack, fontData.data(), 0, static_cast<float>(pixelHeight), kFirst,
                                            kCount, packed.data()) != 0;
        stbtt_PackEnd(&pack);
        if (ok) break;
    }
    if (side > 4096) return nullptr;

    atlas->width_ = atlas->height_ = side;
    atlas->rgba_.resize(coverage.size() * 4);
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        atlas->rgba_[i * 4 + 0] = atlas->rgba_[i * 4 + 1] = atlas->rgba_[i * 4 + 2] = 255;
        atlas->rgba_[i * 4 + 3] = coverage[i];
    }
    atlas->glyphs_.reserve(kCount);
    for (const stbtt_packedchar& p : packed) {
        atlas->glyphs_.push_back({p.x0, p.y0, p.x1, p.y1, p.xoff, p.yoff, p.xadvance, p.xoff2, p.yoff2});
    }
    return atlas;
}

bool FontAtlas::Glyph(char32_t codePoint, GlyphQuad& out) const {
    if (codePoint < kFirst || codePoint >= static_cast<char32_t>(kFirst + kCount)) return false;
    const Packed& p = glyphs_[codePoint - kFirst];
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
