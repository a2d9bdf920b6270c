#include "ui/PageButtons.h"

#include "engine/ui/Graphic.h"
#include "ui/SceneKit.h"
#include "uianim/ButtonClickEffect.h"

namespace game::ui {

using engine::Vec2;

engine::Button& MakeButton(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                           const ButtonLook& look) {
    engine::Image& face = MakeImage(parent, name, anchor, position, size, look.color);
    face.cornerRadius = look.cornerRadius;
    engine::GameObject& go = face.gameObject();
    // A darker lip under the face gives the button its depth.
    engine::Image& lip = MakeImage(go, "Lip", {0.5f, 0.0f}, {0, 3}, {size.x - 2 * look.cornerRadius * 0.3f, 8},
                                   engine::Color{0, 0, 0, 0.18f});
    lip.raycastTarget = false;
    lip.cornerRadius = 4;
    if (!look.label.empty()) {
        engine::Text& label = MakeText(go, "Label", look.label, {0.5f, 0.5f}, {0, 2}, size, look.fontSize, look.labelColor);
        label.bold = true;
        label.wrap = false;
    }
    auto& button = go.AddComponent<engine::Button>();
    if (look.bounce) go.AddComponent<ButtonClickEffect>();
    return button;
}

engine::GameObject& MakeGlassControl(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                                     float diameter, const std::string& glyph, int fontSize) {
    engine::Image& rim = MakeImage(parent, name, anchor, position, {diameter, diameter}, tone::kGlassRim);
    rim.cornerRadius = diameter / 2;
    engine::GameObject& go = rim.gameObject();
    const float inner = diameter - 6;
    engine::Image& glass = MakeImage(go, "Glass", {0.5f, 0.5f}, {0, 0}, {inner, inner}, tone::kGlass);
    glass.cornerRadius = inner / 2;
    glass.raycastTarget = false;
    if (!glyph.empty()) {
        engine::Text& label = MakeText(go, "Glyph", glyph, {0.5f, 0.5f}, {0, 2}, {diameter, diameter}, fontSize);
        label.bold = true;
        label.wrap = false;
    }
    return go;
}

}  // namespace game::ui
