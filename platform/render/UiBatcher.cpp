#include "render/UiBatcher.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FocusNavigation.h"
#include "engine/ui/RectTransform.h"
#include "render/TextFit.h"
#include "render/TextLayout.h"

namespace render {
namespace {

using engine::Color;
using engine::Image;
using engine::Vec2;

constexpr Color kFocusRing{1.0f, 0.95f, 0.75f, 0.95f};
constexpr float kFocusRim = 5;  // canvas units

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

PixelRect ScreenRect(const engine::Canvas& canvas, const engine::RectTransform& rect) {
    const engine::Rect r = rect.canvasRect();
    // Canvas space is y up; the top-left corner on screen is (min.x, max.y) in canvas space.
    return {canvas.CanvasToScreen({r.min.x, r.max.y}), canvas.CanvasToScreen({r.max.x, r.min.y})};
}

// Shrinks `rect` to the sprite's aspect ratio, centred.
PixelRect FitAspect(PixelRect rect, const UiTexture& texture) {
    // A texture without a size, as for an image with no sprite, has no aspect ratio; the rectangle
    // is kept and the division below avoided.
    if (texture.width <= 0 || texture.height <= 0) return rect;
    const Vec2 size = rect.size();
    const float aspect = static_cast<float>(texture.width) / static_cast<float>(texture.height);
    // The side that is too long gives way: a square sprite in a 200 by 100 rectangle has 2 > 1 and
    // becomes 100 by 100.
    Vec2 fitted = size.x / size.y > aspect ? Vec2{size.y * aspect, size.y} : Vec2{size.x, size.x / aspect};
    const Vec2 min = rect.center() - fitted * 0.5f;
    return {min, min + fitted};
}

void BatchImage(UiResources& resources, UiBatch& batch, const Image& image, const PixelRect& screen, float scale) {
    const UiTexture texture = image.sprite.empty() ? UiTexture{} : resources.Sprite(image.sprite);
    PixelRect rect = image.preserveAspect ? FitAspect(screen, texture) : screen;
    if (texture.id && (rect.size().x < 0.9f * static_cast<float>(texture.width) ||
                       rect.size().y < 0.9f * static_cast<float>(texture.height))) {
        resources.ShownSmaller(image.sprite);
    }
    const PixelRect outline = rect;
    PixelRect uv{{0, 0}, {1, 1}};
    if (image.type == Image::Type::Filled) {
        const float fill = engine::Clamp01(image.fillAmount);
        if (fill <= 0) return;
        if (image.fillMethod == Image::FillMethod::Horizontal) {  // from the left edge
            rect.max.x = rect.min.x + (rect.max.x - rect.min.x) * fill;
            uv.max.x = fill;
        } else {  // from the bottom edge
            rect.min.y = rect.max.y - (rect.max.y - rect.min.y) * fill;
            uv.min.y = 1 - fill;
        }
    }
    Color color = image.color;
    auto* button = image.gameObject().GetComponent<engine::Button>();
    if (button) color = Multiply(color, ButtonTint(button->interactable, button->hovered(), button->pressed()));
    if (color.a <= 0 || rect.size().x <= 0 || rect.size().y <= 0) return;
    if (button && button == engine::FocusNavigation::focused()) {
        // The focus ring: a bright rim just outside the button, drawn under it.
        const float rim = kFocusRim * scale;
        const PixelRect ring{outline.min - Vec2{rim, rim}, outline.max + Vec2{rim, rim}};
        batch.AddQuad(ring, {{0, 0}, {1, 1}}, kFocusRing, 0, {ring, image.cornerRadius * scale + rim});
    }
    batch.AddQuad(rect, uv, color, texture.id, {outline, image.cornerRadius * scale});
}

// How much the text's own transforms scale it beneath its canvas (a panel's pop-in).
Vec2 GrowthUnderCanvas(const engine::Text& text, const engine::Canvas& canvas) {
    const engine::Vec3 own = text.gameObject().transform().lossyScale();
    const engine::Vec3 root = canvas.gameObject().transform().lossyScale();
    return {root.x != 0 ? own.x / root.x : 0, root.y != 0 ? own.y / root.y : 0};
}

Color ShineOn(const engine::Text& text, Color color, float glyphCentreX, float shineCentreX, float unitsToPixels) {
    if (text.shineWidth <= 0) return color;
    const float half = text.shineWidth * 0.5f * unitsToPixels;
    const float t = engine::Clamp01(1 - std::abs(glyphCentreX - shineCentreX) / half) * text.shineColor.a;
    if (t <= 0) return color;
    return {color.r + (text.shineColor.r - color.r) * t, color.g + (text.shineColor.g - color.g) * t,
            color.b + (text.shineColor.b - color.b) * t, color.a};
}

// The pixel height a canvas text asks for before it is fitted to its box.
int WantedPixels(const engine::Text& text, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)));
}

// A canvas text's box at its full size (a panel's pop-in scales it) and the font size it fits at.
struct TextFit {
    Vec2 grow;
    Vec2 full;
    int pixels;
};

// Null when the text is scaled away to nothing.
std::optional<TextFit> FitCanvasText(UiResources& resources, const engine::Text& text, const PixelRect& screen,
                                     const engine::Canvas& canvas, float scale) {
    const Vec2 grow = GrowthUnderCanvas(text, canvas);
    if (grow.x <= 1e-3f || grow.y <= 1e-3f) return std::nullopt;
    const Vec2 full{screen.size().x / grow.x, screen.size().y / grow.y};
    const int pixels = FitPixelHeight(text.text, WantedPixels(text, scale), full.x, full.y, text.wrap,
                                      [&](int size) { return resources.Font(text.bold, size).glyphs; });
    return TextFit{grow, full, pixels};
}

// A text in a panel that is growing or shrinking is laid out at its full size and its glyphs
// scaled with the panel, so its lines break where they will once the panel stands instead of
// reflowing into a narrow column while it is small; one font size serves the whole pop-in.
void BatchCanvasText(UiResources& resources, UiBatch& batch, const engine::Text& text, const PixelRect& screen,
                     const engine::Canvas& canvas, float scale) {
    if (text.text.empty() || text.color.a <= 0) return;
    const std::optional<TextFit> fit = FitCanvasText(resources, text, screen, canvas, scale);
    if (!fit) return;
    const Vec2 grow = fit->grow, full = fit->full;
    const Vec2 centre = screen.center();
    const UiFont font = resources.Font(text.bold, fit->pixels);
    if (!font.glyphs) return;
    const TextBox layoutBox{centre.x - full.x * 0.5f, centre.y - full.y * 0.5f, full.x, full.y};
    const float shineCentre = centre.x + text.shineX * scale * grow.x;
    for (const LaidGlyph& g : LayoutText(text.text, *font.glyphs, layoutBox, text.alignment, text.wrap)) {
        const Vec2 min{centre.x + (g.x0 - centre.x) * grow.x, centre.y + (g.y0 - centre.y) * grow.y};
        const Vec2 max{centre.x + (g.x1 - centre.x) * grow.x, centre.y + (g.y1 - centre.y) * grow.y};
        const Color color = ShineOn(text, text.color, (min.x + max.x) * 0.5f, shineCentre, scale * grow.x);
        batch.AddQuad({min, max}, {{g.u0, g.v0}, {g.u1, g.v1}}, color, font.texture);
    }
}

void BatchObject(UiResources& resources, UiBatch& batch, engine::GameObject& go, const engine::Canvas& canvas,
                 float scale) {
    if (!go.activeSelf()) return;
    if (auto* rect = go.GetComponent<engine::RectTransform>()) {
        for (const auto& component : go.components()) {
            auto* graphic = dynamic_cast<engine::Graphic*>(component.get());
            if (!graphic || !graphic->isActiveAndEnabled()) continue;
            const PixelRect screen = ScreenRect(canvas, *rect);
            if (auto* image = dynamic_cast<Image*>(graphic)) {
                BatchImage(resources, batch, *image, screen, scale);
            } else if (auto* text = dynamic_cast<engine::Text*>(graphic)) {
                BatchCanvasText(resources, batch, *text, screen, canvas, scale);
            }
        }
    }
    for (engine::Transform* child : go.transform().children()) {
        BatchObject(resources, batch, child->gameObject(), canvas, scale);
    }
}

// What an object and those under it will draw with, shown or not: their sprites, and the fonts
// of their texts at the size each would be drawn at now (its full size while it is scaled away).
void FetchObject(UiResources& resources, engine::GameObject& go, const engine::Canvas& canvas, float scale) {
    if (auto* rect = go.GetComponent<engine::RectTransform>()) {
        for (const auto& component : go.components()) {
            if (auto* image = dynamic_cast<Image*>(component.get())) {
                if (!image->sprite.empty()) resources.Sprite(image->sprite);
            } else if (auto* text = dynamic_cast<engine::Text*>(component.get())) {
                const std::optional<TextFit> fit = FitCanvasText(resources, *text, ScreenRect(canvas, *rect), canvas, scale);
                resources.Font(text->bold, fit ? fit->pixels : WantedPixels(*text, scale));
            }
        }
    }
    for (engine::Transform* child : go.transform().children()) FetchObject(resources, child->gameObject(), canvas, scale);
}

}  // namespace

// The order of the tests is the priority: disabled wins over pressed, and pressed over hovered.
// White leaves the image's colour unchanged.
Color ButtonTint(bool interactable, bool hovered, bool pressed) {
    if (!interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
    if (pressed) return {0.78f, 0.78f, 0.78f, 1};
    if (hovered) return {0.92f, 0.92f, 0.92f, 1};
    return Color::White();
}

void BatchCanvases(UiResources& resources, UiBatch& batch) {
    for (engine::Canvas* canvas : engine::Canvas::RootCanvasesInDrawOrder()) {
        BatchObject(resources, batch, canvas->gameObject(), *canvas, canvas->scaleFactor());
    }
}

void FetchCanvasResources(UiResources& resources) {
    for (engine::Canvas* canvas : engine::GameObject::FindObjectsOfType<engine::Canvas>(true)) {
        if (canvas->isRoot()) FetchObject(resources, canvas->gameObject(), *canvas, canvas->scaleFactor());
    }
}

void BatchText(UiResources& resources, UiBatch& batch, const std::string& text, int pixelHeight, PixelRect box,
               engine::TextAnchor alignment, bool wrap, bool bold, Color color) {
    if (text.empty() || color.a <= 0) return;
    const int fitted = FitPixelHeight(text, pixelHeight, box.size().x, box.size().y, wrap,
                                      [&](int pixels) { return resources.Font(bold, pixels).glyphs; });
    const UiFont font = resources.Font(bold, fitted);
    if (!font.glyphs) return;
    const TextBox layoutBox{box.min.x, box.min.y, box.size().x, box.size().y};
    for (const LaidGlyph& g : LayoutText(text, *font.glyphs, layoutBox, alignment, wrap)) {
        batch.AddQuad({{g.x0, g.y0}, {g.x1, g.y1}}, {{g.u0, g.v0}, {g.u1, g.v1}}, color, font.texture);
    }
}

}  // namespace render
