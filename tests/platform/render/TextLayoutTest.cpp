// Placing a text's glyphs: wrapping at the rectangle's width, explicit line breaks, the nine
// alignments and malformed UTF-8. A fixed-width stand-in font keeps the numbers readable:
// every glyph is 10 px wide and advances 10 px, lines are 20 px apart, the ascent is 16 px.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "render/FontAtlas.h"
#include "render/SystemFonts.h"
#include "render/TextLayout.h"

namespace {

using engine::TextAnchor;

class MonoFont : public render::GlyphSource {
public:
    bool Glyph(char32_t c, render::GlyphQuad& out) const override {
        if (c > 0x7E) return false;
        out = {0, -16, c == U' ' ? 0.0f : 10.0f, 4, 0, 0, 1, 1, 10};
        return true;
    }
    float ascent() const override { return 16; }
    float lineHeight() const override { return 20; }
};

// Left edge and top of each line's first glyph.
std::vector<std::pair<float, float>> LineStarts(const std::vector<render::LaidGlyph>& glyphs) {
    std::vector<std::pair<float, float>> starts;
    for (const auto& g : glyphs) {
        if (starts.empty() || g.y0 != starts.back().second) starts.emplace_back(g.x0, g.y0);
    }
    return starts;
}

struct LayoutCase {
    const char* text;
    TextAnchor alignment;
    bool wrap;
    std::vector<std::pair<float, float>> lineStarts;  // in a box at (100, 50), 100 x 100 px
    std::size_t glyphs;
};

TEST(TextLayout, WrapsBreaksAndAligns) {
    const LayoutCase cases[] = {
        // "hello world" is 110 px: wrapped into two lines in a 100 px box.
        {"hello world", TextAnchor::UpperLeft, true, {{100, 50}, {100, 70}}, 10},
        {"hello world", TextAnchor::UpperLeft, false, {{100, 50}}, 10},  // overflows, one line
        // Centred horizontally per line ("hello" 50 px, "world" 50 px) and vertically (40 of 100 px).
        {"hello world", TextAnchor::MiddleCenter, true, {{125, 80}, {125, 100}}, 10},
        {"ab\ncdef", TextAnchor::LowerRight, true, {{180, 110}, {160, 130}}, 6},
        // A word wider than the box stays whole on its own line.
        {"a abcdefghijkl b", TextAnchor::UpperLeft, true, {{100, 50}, {100, 70}, {100, 90}}, 14},
        {"", TextAnchor::MiddleCenter, true, {}, 0},
    };
    MonoFont font;
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.text);
        const auto glyphs = render::LayoutText(c.text, font, {100, 50, 100, 100}, c.alignment, c.wrap);
        EXPECT_EQ(glyphs.size(), c.glyphs);
        EXPECT_EQ(LineStarts(glyphs), c.lineStarts);
    }
}

TEST(TextLayout, MalformedUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(render::DecodeUtf8("a\xC3\xA9z"), U"a\u00E9z");
    EXPECT_EQ(render::DecodeUtf8("\xFF" "b"), U"\uFFFDb");
    EXPECT_EQ(render::DecodeUtf8("\xE2\x82"), U"\uFFFD\uFFFD");  // cut short
    EXPECT_EQ(render::DecodeUtf8("\xC3(" ), U"\uFFFD(");         // bad continuation byte
}

TEST(TextLayout, TheSystemFontBakesLatinOneAndRejectsOtherBytes) {
    std::string error;
    const auto fonts = render::FindSystemFonts(error);
    ASSERT_TRUE(fonts) << error;
    std::ifstream in(fonts->regular, std::ios::binary);
    const auto data = render::FontDataOf(std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                                                          std::istreambuf_iterator<char>()));
    auto atlas = render::FontAtlas::Bake(data, 32);
    ASSERT_NE(atlas, nullptr);
    render::GlyphQuad e, accented;
    ASSERT_TRUE(atlas->Glyph(U'e', e));
    ASSERT_TRUE(atlas->Glyph(U'\u00E9', accented));
    EXPECT_GT(e.advance, 10);
    EXPECT_LT(accented.y0, e.y0);  // the accent reaches higher
    EXPECT_TRUE(atlas->Glyph(U'\u2014', e));  // an em dash, one of the marks beyond Latin-1
    EXPECT_FALSE(atlas->Glyph(U'\u4E2D', e));

    EXPECT_EQ(render::FontAtlas::Bake(
                  render::FontDataOf({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't', '!', '!'}), 32), nullptr);
}

}  // namespace
