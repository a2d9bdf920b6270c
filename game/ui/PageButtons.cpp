/*
 * Turns a ButtonStyle into a pressable object, and builds the round driving controls from two
 * stacked discs. Look fills in a style from its arguments; ShopLook and FlatLook start from it and
 * override what their pages need, and MakeButton reads the result. The outermost image is the
 * object the caller gets back, with the decoration as its children.
 */
#include "ui/PageButtons.h"

#include <algorithm>
#include <limits>

#include "engine/ui/Graphic.h"
#include "uianim/ButtonClickEffect.h"

namespace game::ui {

using engine::Vec2;

ButtonStyle Look(engine::Color face, float cornerRadius, std::optional<std::string> label, int fontSize,
                 engine::Color ink) {
    ButtonStyle style;
    style.face = face;
    style.cornerRadius = cornerRadius;
    style.label = std::move(label);
    style.fontSize = fontSize;
    style.ink = ink;
    return style;
}

ButtonStyle ShopLook(std::optional<std::string> label, engine::Color face, int fontSize) {
    // The infinite radius lifts the upper limit, so the roundness alone decides: a button 72 high
    // gets 72 * 0.28, about 20.
    ButtonStyle style = Look(face, std::numeric_limits<float>::infinity(), std::move(label), fontSize);
    style.roundness = 0.28f;
    style.lip = ButtonLip{4, 0.2f, 1.0f};
    style.bounce = false;
    return style;
}

ButtonStyle FlatLook(std::optional<std::string> label, int fontSize, engine::Color face, engine::Color ink) {
    // Here 26 is a limit: a height of 72 gives 72 * 0.3 = 21.6, while a height of 100 would give
    // 30 and is held at 26.
    ButtonStyle style = Look(face, 26, std::move(label), fontSize, ink);
    style.roundness = 0.3f;
    // A default ButtonStyle already has a lip, so a flat face has to remove it.
    style.lip.reset();
    style.labelAfterButton = true;
    style.labelRise = 0;
    style.labelWraps = true;
    style.bounce = false;
    return style;
}

engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                           const ButtonStyle& style) {
    engine::Image& face = MakeImage(parent, name, anchor, position, size, style.face);
    // With no roundness, as after Radius(22), the corner radius is used as it stands, whatever the
    // size.
    const float radius = style.roundness > 0 ? std::min(std::min(size.x, size.y) * style.roundness, style.cornerRadius)
                                             : style.cornerRadius;
    face.cornerRadius = radius;
    engine::GameObject& go = face.gameObject();
    if (style.lip) {
        // The strip is shortened in step with the corners to keep clear of their curve: a face 300
        // wide with radius 18 and inset 0.6 gets a lip of 300 - 10.8 = 289.2.
        engine::Image& lip =
            MakeImage(go, "Lip", {0.5f, 0.0f}, {0, style.lip->rise}, {size.x - style.lip->inset * radius, 8},
                      engine::Color{0, 0, 0, style.lip->shade});
        lip.raycastTarget = false;
        lip.cornerRadius = 4;
    }
    if (style.label) {
        engine::Text& label = MakeText(go, style.labelAfterButton ? name + "Label" : "Label", *style.label,
                                       {0.5f, 0.5f}, {0, style.labelRise}, size, style.fontSize, style.ink);
        label.bold = true;
        label.wrap = style.labelWraps;
    }
    auto& button = go.AddComponent<engine::Button>();
    if (style.bounce) go.AddComponent<ButtonClickEffect>();
    return button;
}

engine::GameObject& MakeGlassControl(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                     float diameter, const std::string& glyph, int fontSize) {
    engine::Image& rim = MakeImage(parent, name, anchor, position, {diameter, diameter}, tone::kGlassRim);
    rim.cornerRadius = diameter / 2;
    engine::GameObject& go = rim.gameObject();
    // Taking 6 off the diameter leaves a rim 3 wide all round: 120 across gives glass of 114 with
    // radius 57.
    const float inner = diameter - 6;
    engine::Image& glass = MakeImage(go, "Glass", {0.5f, 0.5f}, {0, 0}, {inner, inner}, tone::kGlass);
    glass.cornerRadius = inner / 2;
    // Presses pass through the glass to the rim, the object that carries the control.
    glass.raycastTarget = false;
    if (!glyph.empty()) {
        engine::Text& label = MakeText(go, "Glyph", glyph, {0.5f, 0.5f}, {0, 2}, {diameter, diameter}, fontSize);
        label.bold = true;
        label.wrap = false;
    }
    return go;
}

}  // namespace game::ui
