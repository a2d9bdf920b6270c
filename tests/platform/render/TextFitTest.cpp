// Texts that fit their boxes in every language: shrinking a text too wide (or, wrapping, too
// tall) for its box, the glyphs of the scripts the game ships, and naming the ones a font lacks.
// A stand-in font whose glyphs are half as wide as its pixel height keeps the numbers readable.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "render/FontAtlas.h"
#include "render/SystemFonts.h"
#include "render/TextFit.h"
#include "render/TextLayout.h"

namespace {

class HalfWidthFont : public render::GlyphSource {
public:
    explicit HalfWidthFont(int pixels) : pixels_(static_cast<float>(pixels)) {}
    bool Glyph(char32_t c, render::GlyphQuad& out) const override {
        if (c > 0x7E) return false;
        out = {0, -pixels_ * 0.8f, pixels_ / 2, pixels_ * 0.2f, 0, 0, 1, 1, pixels_ / 2};
        return true;
    }
    float ascent() const override { return pixels_ * 0.8f; }
    float lineHeight() const override { return pixels_; }

private:
    float pixels_;
};

struct Fonts {
    std::map<int, std::unique_ptr<HalfWidthFont>> sizes;
    render::FontAt At() {
        return [this](int pixels) -> const render::GlyphSource* {
            auto& font = sizes[pixels];
            if (!font) font = std::make_unique<HalfWidthFont>(pixels);
            return font.get();
        };
    }
};

TEST(TextFit, TooWideOrTooTallShrinksUntilItFitsAndNoFurtherThanHalf) {
    struct Case {
        const char* what;
        const char* text;
        float width, height;
        bool wrap;
        int expected;
    };
    const Case cases[] = {
        {"fits at its own size", "PLAY", 200, 40, false, 40},              // 4 x 20 = 80 px wide
        {"one line too wide", "EINSTELLUNGEN", 200, 40, false, 30},        // 13 glyphs: 15 px each
        {"a long word that cannot wrap", "Datenschutz", 110, 40, true, 20},
        {"wrapping lines too tall", "one two three four", 100, 40, true, 20},  // two lines of 20
        {"hopeless: half its size", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", 50, 40, false, 20},
        {"one line a little taller than its box", "OK", 200, 30, false, 40},
    };
    Fonts fonts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int fitted = render::FitPixelHeight(c.text, 40, c.width, c.height, c.wrap, fonts.At());
        EXPECT_EQ(fitted, c.expected);
        if (c.expected > 20) {
            EXPECT_TRUE(render::FitsBox(c.text, *fonts.At()(fitted), c.width, c.height, c.wrap));
        }
    }
}

TEST(TextFit, NamesEachGlyphTheFontLacksOnce) {
    HalfWidthFont font(20);
    EXPECT_EQ(render::MissingGlyphs("PLAY now", font), U"");
    EXPECT_EQ(render::MissingGlyphs("Źródło źle", font), U"Źółź");
}

TEST(TextFit, TheSystemFontDrawsEveryShippedScript) {
    std::string error;
    const auto fonts = render::FindSystemFonts(error);
    if (!fonts) GTEST_SKIP() << "no system fonts: " << error;
    std::ifstream in(fonts->bold, std::ios::binary);
    const auto data = render::FontDataOf(std::vector<unsigned char>(std::istreambuf_iterator<char>(in),
                                                                          std::istreambuf_iterator<char>()));
    const auto atlas = render::FontAtlas::Bake(data, 28);
    ASSERT_NE(atlas, nullptr);
    // German, French, Spanish, Portuguese (Latin-1), Polish (Latin Extended-A), Russian (Cyrillic).
    EXPECT_EQ(render::MissingGlyphs("ÄÖÜß àçéèêœ ñ¿¡ ãõ ĄĆĘŁŃÓŚŹŻąćęłńóśźż ЁЖЩЪЯёжщъя \u2713\u2192", *atlas), U"");
    render::GlyphQuad quad;
    EXPECT_FALSE(atlas->Glyph(U'\u05D0', quad));  // Hebrew is not shipped
}

// An atlas holds Latin-1 and the marks until a text asks for a Cyrillic or Latin Extended-A
// letter; then it is baked again with them, in a larger bitmap to be uploaded again. At a
// display size it holds only the glyphs asked for.
render::FontData BoldFace() {
    std::string error;
    const auto fonts = render::FindSystemFonts(error);
    if (!fonts) return nullptr;
    std::ifstream in(fonts->bold, std::ios::binary);
    return render::FontDataOf(
        std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
}

long long Area(const render::FontAtlas& atlas) { return static_cast<long long>(atlas.width()) * atlas.height(); }

TEST(TextFit, FurtherScriptsAreBakedInOnTheirFirstLetter) {
    const auto data = BoldFace();
    if (!data) GTEST_SKIP() << "no system fonts";
    const auto atlas = render::FontAtlas::Bake(data, 40);
    ASSERT_NE(atlas, nullptr);
    render::GlyphQuad latin, dash;
    ASSERT_TRUE(atlas->Glyph(U'W', latin));
    ASSERT_TRUE(atlas->Glyph(U'\u2014', dash));
    const int version = atlas->version();
    const long long latinArea = Area(*atlas);
    EXPECT_EQ(atlas->TakeCoverage().size(), static_cast<std::size_t>(latinArea));

    render::GlyphQuad cyrillic, again;
    ASSERT_TRUE(atlas->Glyph(U'\u0416', cyrillic));  // Zhe
    EXPECT_EQ(atlas->version(), version + 1);
    EXPECT_GT(Area(*atlas), latinArea);
    EXPECT_EQ(atlas->TakeCoverage().size(), static_cast<std::size_t>(Area(*atlas))) << "the new bitmap is there to be uploaded";
    ASSERT_TRUE(atlas->Glyph(U'W', again));
    EXPECT_EQ(again.advance, latin.advance);
    EXPECT_EQ(again.x1 - again.x0, latin.x1 - latin.x0);
    EXPECT_EQ(render::MissingGlyphs("ĄŁŻ \u2014 ЖЯ", *atlas), U"");
    EXPECT_EQ(atlas->version(), version + 1) << "both scripts came in with the first letter";
}

TEST(TextFit, ADisplaySizeBakesOnlyTheGlyphsAskedFor) {
    const auto data = BoldFace();
    if (!data) GTEST_SKIP() << "no system fonts";
    const auto title = render::FontAtlas::Bake(data, 110);
    const auto text = render::FontAtlas::Bake(data, 40);
    ASSERT_TRUE(title && text);
    EXPECT_EQ(render::MissingGlyphs("RAMPLINE", *title), U"");
    const int version = title->version();
    const long long titleArea = Area(*title);
    EXPECT_LE(titleArea, 512 * 256) << "eight letters, not the whole of Latin-1";
    render::GlyphQuad r, big, small;
    ASSERT_TRUE(title->Glyph(U'R', r));
    EXPECT_EQ(title->version(), version) << "a glyph baked before is not baked again";
    ASSERT_TRUE(title->Glyph(U'\u0416', big));
    EXPECT_GT(title->version(), version);
    ASSERT_TRUE(text->Glyph(U'\u0416', small));
    EXPECT_NEAR(big.advance, small.advance * 110 / 40, 0.5f) << "the same glyph, scaled";
    EXPECT_EQ(render::MissingGlyphs("RAMPLINE \u0416", *title), U"");
}

}  // namespace
