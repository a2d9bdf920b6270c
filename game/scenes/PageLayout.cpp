/*
 * Builds the parts that pages have in common: a canvas with a dusk skyline, a stretched root, a
 * title, buttons wired to a handler and a dimming cover. The canvas comes first, a root hangs
 * under a parent object, and the other parts go under that. The scene owns what is made, and
 * callers get references to it. Named buttons are bound buttons with a fixed method, so both share
 * the click effect.
 */
#include "scenes/PageLayout.h"

#include "engine/ui/RectTransform.h"
#include "uianim/ButtonClickEffect.h"

namespace game::scenes {

using engine::Color;
using engine::Vec2;

engine::GameObject& MakePageCanvas(engine::Scene& scene) {
    engine::GameObject& canvas = MakeCanvas(scene);
    MakeBackground(canvas, palette::kNight);
    // A dusk sky, lighter towards the horizon, over a dark ground with a ramp on the skyline.
    const Color sky[] = {{0.07f, 0.09f, 0.17f}, {0.08f, 0.11f, 0.21f}, {0.1f, 0.13f, 0.25f}};
    // Positions are centres measured from the top edge: -90, -270 and -450. Three bands of 180
    // cover the upper 540 of the 720 high canvas, and the ground fills the other 180.
    for (int band = 0; band < 3; ++band) {
        MakePanel(canvas, "Sky" + std::to_string(band), kTop, {0, -90.0f - 180.0f * static_cast<float>(band)},
                  {1280, 180}, sky[band], 0);
    }
    MakePanel(canvas, "Ground", kBottom, {0, 90}, {1280, 180}, Color{0.04f, 0.05f, 0.09f}, 0);
    MakePanel(canvas, "Horizon", kBottom, {0, 181}, {1280, 3}, Color{1.0f, 0.62f, 0.1f, 0.4f}, 0);
    for (int step = 0; step < 6; ++step) {
        // Heights run from 14 to 94. Adding half the height to 182 keeps each step's foot on the
        // horizon line while the tops climb to the right.
        const float height = 14.0f + 16.0f * static_cast<float>(step);
        MakePanel(canvas, "Ramp" + std::to_string(step), kBottom,
                  {440.0f + 30.0f * static_cast<float>(step), 182 + height / 2}, {30, height},
                  Color{0.06f, 0.08f, 0.15f}, 0);
    }
    return canvas;
}

engine::GameObject& MakePageRoot(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& page = parent.scene().CreateObject(name, &parent);
    page.AddComponent<engine::RectTransform>().Stretch();
    return page;
}

engine::Text& MakePageTitle(engine::GameObject& page, const std::string& title) {
    engine::Text& text = MakeText(page, "Title", title, kTop, {0, -62}, {800, 80}, 52, palette::kAccent);
    text.bold = true;
    return text;
}

engine::Button& MakeBoundButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                Vec2 anchor, Vec2 position, Vec2 size, engine::Component& target,
                                const std::string& method, engine::Arg arg, int fontSize, Color face, Color ink) {
    engine::Button& button = MakeLabelledButton(parent, name, label, anchor, position, size, fontSize, face, ink);
    button.Bind(target, method, std::move(arg));
    button.gameObject().AddComponent<ButtonClickEffect>();
    return button;
}

engine::Button& MakeNamedButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                Vec2 anchor, Vec2 position, Vec2 size, engine::Component& handler, int fontSize,
                                Color face, Color ink) {
    // The name doubles as the event argument, so one OnButtonClickEvent can tell its buttons
    // apart; renaming a button changes what the handler receives.
    return MakeBoundButton(parent, name, label, anchor, position, size, handler, "OnButtonClickEvent", name, fontSize,
                           face, ink);
}

engine::Image& MakeDimCover(engine::GameObject& popup) {
    engine::Image& dim = MakeBackground(popup, Color{0.02f, 0.03f, 0.07f, 0.7f});
    dim.raycastTarget = true;
    return dim;
}

}  // namespace game::scenes
