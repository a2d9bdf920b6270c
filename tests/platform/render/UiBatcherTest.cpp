// The geometry the UI batcher emits for filled images (a progress bar's visible part and its
// texture window), and the runs it groups quads into.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "UiTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigation.h"
#include "render/UiBatch.h"

namespace {

using engine::Image;

// The bounds start inside out, so the first vertex folded in sets both ends, and a batch without
// vertices keeps min above max. The field order matters to the case tables, which fill it by
// position: the two position corners first, then the two texture corners.
struct Extent {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    float minU = 1e9f, minV = 1e9f, maxU = -1e9f, maxV = -1e9f;
};

// Folds over the vertices of the whole batch, so with several quads the result is their union. The
// tests check the vertex count first, so they know what was measured.
Extent Measure(const render::UiBatch& batch) {
    Extent e;
    for (const render::UiVertex& v : batch.vertices()) {
        e.minX = std::fmin(e.minX, v.x), e.maxX = std::fmax(e.maxX, v.x);
        e.minY = std::fmin(e.minY, v.y), e.maxY = std::fmax(e.maxY, v.y);
        e.minU = std::fmin(e.minU, v.u), e.maxU = std::fmax(e.maxU, v.u);
        e.minV = std::fmin(e.minV, v.v), e.maxV = std::fmax(e.maxV, v.v);
    }
    return e;
}

// When `drawn` is false, `expected` is left at its defaults and is not compared; the loop moves on
// once it has seen an empty batch.
struct FillCase {
    Image::FillMethod method;
    float fillAmount;
    bool drawn;
    Extent expected;  // a 400x40 bar centred on the 1280x720 screen: 440..840 x 340..380
};

TEST(UiBatcher, FilledImageDrawsOnlyItsFilledPartWithTheMatchingTexture) {
    using M = Image::FillMethod;
    // At a quarter, 400 * 0.25 gives 100 px, so the bar spans x 440 to 540 and u stops at 0.25.
    // Pixel y grows downwards, so the lower half of the vertical bar is y 360 to 380 and takes v
    // 0.5 to 1.
    const FillCase cases[] = {
        {M::Horizontal, 0.25f, true, {440, 340, 540, 380, 0, 0, 0.25f, 1}},
        {M::Horizontal, 1.0f, true, {440, 340, 840, 380, 0, 0, 1, 1}},
        {M::Horizontal, 1.7f, true, {440, 340, 840, 380, 0, 0, 1, 1}},  // clamped
        {M::Horizontal, 0.0f, false, {}},
        {M::Horizontal, -0.3f, false, {}},
        {M::Vertical, 0.5f, true, {440, 360, 840, 380, 0, 0.5f, 1, 1}},  // from the bottom edge up
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "fill " << c.fillAmount << (c.method == M::Vertical ? " vertical" : ""));
        // BatchCanvases is handed no scene, so each case starts a fresh engine; a bar left from
        // the case before would add its own quad.
        rendertest::UiTestScene scene;
        engine::GameObject& canvas = scene.Canvas();
        Image& bar = scene.Image(canvas, "Bar", {0.5f, 0.5f}, {0, 0}, {400, 40});
        bar.sprite = "bar";
        bar.type = Image::Type::Filled;
        bar.fillMethod = c.method;
        bar.fillAmount = c.fillAmount;
        // Half of the bar's height of 40, so both ends of the outline are full half circles.
        bar.cornerRadius = 20;

        rendertest::FakeResources resources;
        render::UiBatch batch;
        render::BatchCanvases(resources, batch);
        if (!c.drawn) {
            EXPECT_TRUE(batch.vertices().empty());
            continue;
        }
        // One quad is two triangles of three vertices. The assertion stops the test here on a
        // wrong count, before front() is read below.
        ASSERT_EQ(batch.vertices().size(), 6u);
        const Extent e = Measure(batch);
        EXPECT_FLOAT_EQ(e.minX, c.expected.minX);
        EXPECT_FLOAT_EQ(e.minY, c.expected.minY);
        EXPECT_FLOAT_EQ(e.maxX, c.expected.maxX);
        EXPECT_FLOAT_EQ(e.maxY, c.expected.maxY);
        EXPECT_FLOAT_EQ(e.minU, c.expected.minU);
        EXPECT_FLOAT_EQ(e.minV, c.expected.minV);
        EXPECT_FLOAT_EQ(e.maxU, c.expected.maxU);
        EXPECT_FLOAT_EQ(e.maxV, c.expected.maxV);
        // The rounded mask keeps the whole bar's outline, so a part-filled bar keeps the
        // round left end and gets a square cut on the right, as a track shows it.
        const render::UiVertex& v = batch.vertices().front();
        // These hold for each drawn case: half of the full 400x40, whatever the fill. Subtracting
        // localX from x gives the centre of the outline, 640, as at the left edge, where 440 -
        // (-200) = 640. The quarter-filled part has its own centre at 490, which would give a
        // wrong mask.
        EXPECT_FLOAT_EQ(v.halfWidth, 200);
        EXPECT_FLOAT_EQ(v.halfHeight, 20);
        EXPECT_FLOAT_EQ(v.x - v.localX, 640);
        EXPECT_FLOAT_EQ(v.radius, 20);
    }
}

// The UI's pictures go up without mipmaps; one drawn smaller than its pixels asks for them.
TEST(UiBatcher, APictureDrawnSmallerThanItsPixelsAsksForMipmaps) {
    rendertest::UiTestScene scene;
    engine::GameObject& canvas = scene.Canvas();
    // FakeResources reports 64x32 pixels for any sprite, and at 1280x720 one canvas unit is one
    // pixel. So this image matches its picture exactly, and an equal size must not be reported.
    scene.Image(canvas, "AtItsSize", {0.5f, 0.5f}, {0, 0}, {64, 32}).sprite = "same";
    scene.Image(canvas, "Larger", {0.5f, 0.5f}, {0, 100}, {128, 64}).sprite = "larger";
    scene.Image(canvas, "Card", {0.5f, 0.5f}, {0, -100}, {40, 20}).sprite = "card";
    // Smaller in width alone: 30 against 64, with the height equal at 32. One shrunken axis is
    // enough to ask.
    scene.Image(canvas, "Narrow", {0.5f, 0.5f}, {200, 0}, {30, 32}).sprite = "narrow";
    rendertest::FakeResources resources;
    render::UiBatch batch;
    render::BatchCanvases(resources, batch);
    // Sorting keeps the check free of the order in which the images are visited. Comparing whole
    // vectors also fails if a name is reported twice.
    std::sort(resources.shownSmaller.begin(), resources.shownSmaller.end());
    EXPECT_EQ(resources.shownSmaller, (std::vector<std::string>{"card", "narrow"}));
}

// Texture 0 marks a plain quad, which needs no texture and so can sit in a run of any. The first
// quad opens a run that takes texture 7 when the second arrives, and quads three and four join it:
// 4 * 6 = 24 vertices. Texture 9 cannot share that run, so it opens another at vertex 24, and the
// last plain quad brings that one to 12.
TEST(UiBatcher, PlainQuadsJoinTheTexturedRunAroundThemWithoutReordering) {
    render::UiBatch batch;
    const render::PixelRect r{{0, 0}, {10, 10}}, uv{{0, 0}, {1, 1}};
    batch.AddQuad(r, uv, engine::Color::White(), 0);  // plain
    batch.AddQuad(r, uv, engine::Color::White(), 7);  // text on atlas 7
    batch.AddQuad(r, uv, engine::Color::White(), 0);  // plain
    batch.AddQuad(r, uv, engine::Color::White(), 7);
    batch.AddQuad(r, uv, engine::Color::White(), 9);  // a sprite: a new run
    batch.AddQuad(r, uv, engine::Color::White(), 0);
    ASSERT_EQ(batch.commands().size(), 2u);
    EXPECT_EQ(batch.commands()[0].texture, 7u);
    EXPECT_EQ(batch.commands()[0].vertexCount, 24u);
    EXPECT_EQ(batch.commands()[1].texture, 9u);
    EXPECT_EQ(batch.commands()[1].firstVertex, 24u);
    EXPECT_EQ(batch.commands()[1].vertexCount, 12u);
    // The flag is kept per vertex, which is how plain and textured quads can share one command.
    // Vertex 0 belongs to the first, plain quad and vertex 6 to the second, on atlas 7.
    EXPECT_EQ(batch.vertices()[0].textured, 0.0f);
    EXPECT_EQ(batch.vertices()[6].textured, 1.0f);
}

TEST(UiBatcher, ButtonImagesShowHoverPressAndDisabledStates) {
    rendertest::UiTestScene scene;
    engine::GameObject& canvas = scene.Canvas();
    Image& image = scene.Image(canvas, "PlayBtn", {0.5f, 0.5f}, {0, 0}, {200, 80});
    image.color = {1, 0.5f, 0};
    auto& button = image.gameObject().AddComponent<engine::Button>();
    scene.engine().Frame(1.0f / 60);  // the button is enabled and started

    // Batches the scene anew at each call, so the colour reflects the button's state at that
    // moment. at(0) throws if nothing was drawn, instead of reading past the end.
    auto drawnColour = [&] {
        rendertest::FakeResources resources;
        render::UiBatch batch;
        render::BatchCanvases(resources, batch);
        const render::UiVertex& v = batch.vertices().at(0);
        return engine::Color{v.r, v.g, v.b, v.a};
    };
    const engine::Color normal = drawnColour();
    engine::PointerEventData data;
    button.OnPointerEnter(data);
    const engine::Color hovered = drawnColour();
    // The pointer is still over the button, so the pressed colour is compared with the hovered one
    // and not with the normal one.
    button.OnPointerDown(data);
    const engine::Color pressed = drawnColour();
    // Released before the button is disabled, so the last colour is not read from a button still
    // held down.
    button.OnPointerUp(data);
    button.interactable = false;
    const engine::Color disabled = drawnColour();

    EXPECT_EQ(normal, image.color);
    // Red is compared because the image has it at 1, where a darker tint shows. Blue is 0 in the
    // image and could not drop further.
    EXPECT_LT(hovered.r, normal.r);
    EXPECT_LT(pressed.r, hovered.r);
    EXPECT_LT(disabled.a, 1.0f);
}

TEST(UiBatcher, TheFocusedButtonGetsARingJustOutsideItDrawnUnderIt) {
    rendertest::UiTestScene scene;
    engine::GameObject& canvas = scene.Canvas();
    Image& image = scene.Image(canvas, "PlayBtn", {0.5f, 0.5f}, {0, 0}, {200, 80});
    auto& button = image.gameObject().AddComponent<engine::Button>();
    scene.engine().Frame(1.0f / 60);

    auto draw = [] {
        rendertest::FakeResources resources;
        render::UiBatch batch;
        render::BatchCanvases(resources, batch);
        return batch;
    };
    // Without focus there is just the button's quad, which gives the baseline for the second quad
    // expected below.
    ASSERT_EQ(draw().vertices().size(), 6u);
    engine::FocusNavigation::SetFocus(&button);
    const render::UiBatch focused = draw();
    ASSERT_EQ(focused.vertices().size(), 12u);
    // Quads are painted in vertex order, so the ring must come first to lie under the button. Its
    // half sizes are 200 / 2 + 5 = 105 and 80 / 2 + 5 = 45.
    const render::UiVertex& ring = focused.vertices().front();
    EXPECT_FLOAT_EQ(ring.halfWidth, 105) << "5 units outside the 200x80 button";
    EXPECT_FLOAT_EQ(ring.halfHeight, 45);
    EXPECT_FLOAT_EQ(focused.vertices()[6].halfWidth, 100) << "the button is drawn over its ring";
}

// Texts drawn with a fixed-width font (10 px a glyph, 20 px a line) instead of the real one.
class MonoResources : public rendertest::FakeResources {
public:
    class Mono : public render::GlyphSource {
    public:
        bool Glyph(char32_t c, render::GlyphQuad& out) const override {
            // The box is relative to the baseline with y downwards: 16 above and 4 below make the
            // 20 px line. A space has no width but still advances by 10, so it takes up room in
            // the line without giving a quad.
            out = {0, -16, c == U' ' ? 0.0f : 10.0f, 4, 0, 0, 1, 1, 10};
            return true;
        }
        float ascent() const override { return 16; }
        float lineHeight() const override { return 20; }
    };
    // Ignores the size asked for, so any shrinking seen in the batch comes from the batcher
    // scaling the glyphs. The returned font points at the member below, so this object must
    // outlive its use.
    render::UiFont Font(bool, int) override { return {&mono, 7}; }
    Mono mono;
};

// The tops of the lines a batch's glyphs sit on, and the glyph quads in order.
std::vector<float> LineTops(const render::UiBatch& batch) {
    std::vector<float> tops;
    for (std::size_t i = 0; i < batch.vertices().size(); i += 6) {
        float top = 1e9f;
        for (std::size_t k = i; k < i + 6; ++k) top = std::fmin(top, batch.vertices()[k].y);
        // Compares with the previous line's top alone, which works because Mono's glyphs share one
        // top within a line. The tolerance must stay below the smallest line step tested: at scale
        // 0.1 a 20 px line is just 2 px high.
        if (tops.empty() || std::fabs(top - tops.back()) > 0.5f) tops.push_back(top);
    }
    return tops;
}

TEST(UiBatcher, ATextInAPanelPoppingInKeepsItsLinesWhileItScales) {
    for (float scale : {1.0f, 0.5f, 0.1f}) {
        SCOPED_TRACE(scale);
        rendertest::UiTestScene scene;
        engine::GameObject& canvas = scene.Canvas();
        Image& panel = scene.Image(canvas, "Panel", {0.5f, 0.5f}, {0, 0}, {400, 200});
        // A fully transparent panel adds no quad, so the vertex count below is that of the glyphs
        // alone.
        panel.color.a = 0;  // only the text draws
        panel.gameObject().transform().SetLocalScale({scale, scale, 1});
        engine::GameObject& label = engine::GameObject::Create("Label", &panel.gameObject());
        label.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {200, 100});
        label.AddComponent<engine::Text>().text = "two words";  // 90 px: one line in 200

        MonoResources resources;
        render::UiBatch batch;
        // Lines have to be broken in the panel's unscaled units, 90 against 200. At scale 0.1 the
        // box is 20 px wide on screen, and measuring unscaled 10 px glyphs against that would
        // leave room for two on a line.
        render::BatchCanvases(resources, batch);
        ASSERT_EQ(batch.vertices().size(), 8u * 6) << "eight glyphs";
        EXPECT_EQ(LineTops(batch).size(), 1u) << "one line at every size, never a column of words";
        const Extent e = Measure(batch);
        EXPECT_NEAR(e.maxX - e.minX, 90 * scale, 0.01f) << "the glyphs shrink with the panel";
        EXPECT_NEAR((e.minX + e.maxX) / 2, 640, 0.01f) << "about the panel's centre";
    }
}

TEST(UiBatcher, ATextsShineLightsOnlyTheGlyphsUnderIt) {
    rendertest::UiTestScene scene;
    engine::GameObject& canvas = scene.Canvas();
    engine::GameObject& title = engine::GameObject::Create("Title", &canvas);
    title.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {400, 60});
    auto& text = title.AddComponent<engine::Text>();
    text.text = "ABCDEFGH";  // glyph centres at 605, 615, ... 675
    text.color = {0, 0, 0, 1};
    // White over black text makes the red channel read directly as the amount of shine, from 0 to
    // 1.
    text.shineColor = {1, 1, 1, 1};
    text.shineWidth = 20;
    text.shineX = -25;  // on the second glyph's centre, 615 - 640

    MonoResources resources;
    render::UiBatch batch;
    render::BatchCanvases(resources, batch);
    ASSERT_EQ(batch.vertices().size(), 8u * 6);
    std::vector<float> brightness;
    // Takes the first vertex of each glyph. The second glyph reads a full 1 although its left edge
    // is 5 px from the shine's centre, so the brightness is set by the glyph's centre. Its
    // neighbours' centres lie 10 px away, half of shineWidth, and get 0.
    for (std::size_t i = 0; i < batch.vertices().size(); i += 6) brightness.push_back(batch.vertices()[i].r);
    EXPECT_EQ(brightness, (std::vector<float>{0, 1, 0, 0, 0, 0, 0, 0}));
}

// A font whose glyphs are half as wide as its pixel size, so a text's width follows its size.
class SizedResources : public rendertest::FakeResources {
public:
    class Sized : public render::GlyphSource {
    public:
        explicit Sized(int pixels) : pixels_(static_cast<float>(pixels)) {}
        bool Glyph(char32_t, render::GlyphQuad& out) const override {
            // From 0.8 above the baseline to 0.2 below makes one pixel size, matching lineHeight.
            // Spaces are as wide as letters here.
            out = {0, -pixels_ * 0.8f, pixels_ * 0.5f, pixels_ * 0.2f, 0, 0, 1, 1, pixels_ * 0.5f};
            return true;
        }
        float ascent() const override { return pixels_ * 0.8f; }
        float lineHeight() const override { return pixels_; }

    private:
        float pixels_;
    };
    // The first `pixels` is the key and the second the constructor's argument; an entry is built
    // just once per size. A std::map does not move its elements when others are added, so font
    // pointers given out earlier stay valid.
    render::UiFont Font(bool, int pixels) override { return {&fonts.try_emplace(pixels, pixels).first->second, 7}; }
    std::map<int, Sized> fonts;
};

TEST(UiBatcher, ATextTooWideForItsBoxIsDrawnSmallerToFitIt) {
    // "ABCDEFGHIJ" at 20 px is 100 px wide; its box is 60. In a panel popping in at half size
    // the text is fitted to the panel's full size and its glyphs scaled, as when it stands.
    for (float scale : {1.0f, 0.5f}) {
        SCOPED_TRACE(scale);
        rendertest::UiTestScene scene;
        Image& panel = scene.Image(scene.Canvas(), "Panel", {0.5f, 0.5f}, {0, 0}, {400, 200});
        panel.color.a = 0;
        panel.gameObject().transform().SetLocalScale({scale, scale, 1});
        engine::GameObject& label = engine::GameObject::Create("Label", &panel.gameObject());
        label.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, {60, 40});
        auto& text = label.AddComponent<engine::Text>();
        text.text = "ABCDEFGHIJ";
        text.fontSize = 20;
        // With wrapping off the text cannot be broken into lines, which leaves a smaller size as
        // the way to fit.
        text.wrap = false;

        SizedResources resources;
        render::UiBatch batch;
        render::BatchCanvases(resources, batch);
        ASSERT_EQ(batch.vertices().size(), 10u * 6);
        const Extent e = Measure(batch);
        // A 12 px font gives 10 * 6 = 60, an exact fit. The lower bound of 50 matches a 10 px
        // font, which leaves some room for how the size is rounded. At half scale the limits
        // become 30 and 25.
        EXPECT_LE(e.maxX - e.minX, 60 * scale + 0.01f) << "within the box";
        EXPECT_GE(e.maxX - e.minX, 50 * scale) << "no smaller than it needs";
    }
}

}  // namespace

// Records what the batcher asks for, as the renderer's resources would load it.
class RecordingResources : public SizedResources {
public:
    // Notes the name and passes the call on, so the batcher gets the same answers as without
    // recording. The sets drop repeats; the test asks what was requested, not how often.
    render::UiTexture Sprite(const std::string& name) override {
        sprites.insert(name);
        return SizedResources::Sprite(name);
    }
    render::UiFont Font(bool bold, int pixels) override {
        fonts.insert({bold, pixels});
        return SizedResources::Font(bold, pixels);
    }
    std::set<std::string> sprites;
    // Hides the base class's map of the same name. SizedResources::Font still uses its own map, so
    // the two do not mix.
    std::set<std::pair<bool, int>> fonts;
};

// A popup hidden at load shows later: what it then draws with (its card's sprite, its texts'
// fonts at the sizes they fit at, bold or not) was fetched already, so its first frame loads nothing.
TEST(UiBatcher, FetchingTheCanvasesAsksForEverythingAHiddenPopupDrawsWhenItShows) {
    rendertest::UiTestScene scene;
    engine::GameObject& canvas = scene.Canvas();
    Image& popup = scene.Image(canvas, "Popup", {0.5f, 0.5f}, {0, 0}, {400, 200});
    popup.sprite = "card";
    auto addText = [&](const char* name, const char* words, int size, engine::Vec2 box, bool bold) {
        engine::GameObject& go = engine::GameObject::Create(name, &popup.gameObject());
        go.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0, 0}, box);
        auto& text = go.AddComponent<engine::Text>();
        text.text = words;
        text.fontSize = size;
        text.bold = bold;
        text.wrap = false;
    };
    addText("Title", "WELL DONE", 30, {300, 40}, true);
    addText("Squeezed", "ABCDEFGHIJ", 20, {60, 40}, false);  // fitted below its own size
    // Hidden before the fetch, so the fetch has to walk inactive objects too to find the popup's
    // sprite and texts.
    popup.gameObject().SetActive(false);

    // Two separate recorders, so that what drawing asks for can be checked against what was
    // fetched beforehand.
    RecordingResources fetched;
    render::FetchCanvasResources(fetched);
    popup.gameObject().SetActive(true);
    RecordingResources shown;
    render::UiBatch batch;
    render::BatchCanvases(shown, batch);

    // Without this, a popup that drew nothing would let the font loop below pass with nothing to
    // compare.
    ASSERT_FALSE(batch.vertices().empty());
    EXPECT_EQ(shown.sprites, std::set<std::string>{"card"});
    EXPECT_TRUE(fetched.sprites.count("card"));
    // Checked in one direction: fetching may ask for more than is drawn, but not less. The title
    // keeps 30 px, since 9 * 15 = 135 fits in 300, while the squeezed text needs about 12 px to
    // bring its ten glyphs into 60.
    for (const auto& font : shown.fonts) {
        EXPECT_TRUE(fetched.fonts.count(font)) << (font.first ? "bold " : "regular ") << font.second << " px";
    }
    EXPECT_TRUE(fetched.fonts.count({false, 20})) << "the size asked before fitting, for a text that changes";
}
