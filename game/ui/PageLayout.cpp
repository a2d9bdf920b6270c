/*
 * Builds the frame a menu page stands in out of SceneKit's primitives. A page begins with a
 * canvas, either the painted dusk one or the shaded one for a 3D stage, then gets a stretched root
 * under it, and the title hangs on that root, as MakeSamplePage does. Pieces are created back to
 * front, because later siblings are drawn over earlier ones.
 */
#include "ui/PageLayout.h"

#include <utility>

#include "engine/ui/RectTransform.h"
#include "ui/PageButtons.h"
#include "uianim/TitleGlowAnimation.h"

namespace game::ui {

using engine::Color;
using engine::Vec2;

engine::GameObject& MakePageCanvas(engine::Scene& scene) {
    engine::GameObject& canvas = MakeCanvas(scene);
    MakeBackground(canvas, palette::kNight);
    // A dusk sky, lighter towards the horizon, over a dark ground with a ramp on the skyline.
    const Color sky[] = {{0.07f, 0.09f, 0.17f}, {0.08f, 0.11f, 0.21f}, {0.1f, 0.13f, 0.25f}};
    // Positions are centres measured from the top edge: the bands sit at -90, -270 and -450, so
    // they fill the upper 540 of the 720 units and end where the 180-unit ground begins.
    for (int band = 0; band < 3; ++band) {
        MakePanel(canvas, "Sky" + std::to_string(band), kTop, {0, -90.0f - 180.0f * static_cast<float>(band)},
                  {1280, 180}, sky[band], 0);
    }
    MakePanel(canvas, "Ground", kBottom, {0, 90}, {1280, 180}, Color{0.04f, 0.05f, 0.09f}, 0);
    MakePanel(canvas, "Horizon", kBottom, {0, 181}, {1280, 3}, Color{1.0f, 0.62f, 0.1f, 0.4f}, 0);
    for (int step = 0; step < 6; ++step) {
        // Heights run from 14 to 94. Adding half the height to 182 keeps the foot of every step at
        // 182 while its top rises, and the 30-unit stride equals the width, so the steps touch.
        const float height = 14.0f + 16.0f * static_cast<float>(step);
        MakePanel(canvas, "Ramp" + std::to_string(step), kBottom,
                  {440.0f + 30.0f * static_cast<float>(step), 182 + height / 2}, {30, height},
                  Color{0.06f, 0.08f, 0.15f}, 0);
    }
    return canvas;
}

engine::GameObject& MakeStageCanvas(engine::Scene& scene) {
    engine::GameObject& canvas = MakeCanvas(scene);
    // Each band is fainter than the one nearer the edge, so the shade fades into the stage.
    constexpr int kBands = 4;
    for (int band = 0; band < kBands; ++band) {
        // Alphas are 0.16, 0.125, 0.09 and 0.055 for heights of 70, 115, 160 and 205. All bands
        // start at the screen edge and overlap, so the outer 70 units get all four shades and the
        // innermost strip only the last. With this slope a sixth band would have a negative alpha.
        const float alpha = 0.16f - 0.035f * static_cast<float>(band);
        const float height = 70.0f + 45.0f * static_cast<float>(band);
        for (const auto& [name, edge] : {std::pair{"TopShade", 1.0f}, std::pair{"BottomShade", 0.0f}}) {
            engine::Image& shade = MakePanel(canvas, name + std::to_string(band), {0.5f, edge}, {}, {0, height},
                                             palette::kNight.WithAlpha(alpha), 0);
            // As wide as the screen, whatever its shape.
            auto& rect = *shade.gameObject().GetComponent<engine::RectTransform>();
            // The pivot lies on the same edge as the anchors, so a zero position makes the band
            // grow inwards from the edge by its height.
            rect.anchorMin = {0, edge};
            rect.anchorMax = {1, edge};
            rect.pivot = {0.5f, edge};
            rect.anchoredPosition = {};
        }
    }
    return canvas;
}

engine::GameObject& MakePageRoot(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& page = parent.scene().CreateObject(name, &parent);
    // Children are anchored to this rectangle, so it has to fill its parent for kTop or
    // kBottomLeft to mean the edges of the screen.
    page.AddComponent<engine::RectTransform>().Stretch();
    return page;
}

engine::Text& MakePageTitle(engine::GameObject& page, const std::string& title) {
    engine::Text& text = MakeText(page, "Title", title, kTop, {0, -62}, {800, 80}, 52, palette::kAccent);
    text.bold = true;
    return text;
}

void AddTitleGlow(engine::Text& title) {
    engine::GameObject& holder = title.gameObject();
    // The glint is drawn on the title's letters alone (the text's shine), wherever this
    // mark stands along the title; the mark itself draws nothing.
    engine::GameObject& glint = holder.scene().CreateObject("TitleGlow", &holder);
    // The start is the same -900 as shineX and moveFrom, so nothing jumps when the sweep begins. A
    // MakePageTitle title reaches 400 units either side of its centre, which leaves the 260-wide
    // shine well clear of the letters at both ends.
    glint.AddComponent<engine::RectTransform>().Place(kCentre, {-900, 0}, {0, 0});
    title.shineWidth = 260;
    title.shineColor = Color{1, 0.97f, 0.86f, 0.85f};
    title.shineX = -900;
    auto& sweep = glint.AddComponent<TitleGlowAnimation>();
    sweep.letters = &title;
    sweep.moveFrom = -900;
    sweep.moveTo = 900;
    sweep.time = 1.1f;
    sweep.delay = 1.2f;
}

engine::Button& MakeBoundButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                Vec2 anchor, Vec2 position, Vec2 size, engine::Component& target,
                                const std::string& method, engine::Arg arg, int fontSize, Color face, Color ink) {
    ButtonStyle style = FlatLook(label, fontSize, face, ink);
    // The bounce is part of the style, so it must be set before MakeButton reads it.
    style.bounce = true;
    engine::Button& button = MakeButton(parent, name, anchor, position, size, style);
    button.Bind(target, method, std::move(arg));
    return button;
}

engine::Button& MakeNamedButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                                Vec2 anchor, Vec2 position, Vec2 size, engine::Component& handler, int fontSize,
                                Color face, Color ink) {
    // The object's name doubles as the argument, so renaming a button changes what its handler
    // receives, and two buttons of one handler need different names to be told apart.
    return MakeBoundButton(parent, name, label, anchor, position, size, handler, "OnButtonClickEvent", name, fontSize,
                           face, ink);
}

engine::Image& MakeDimCover(engine::GameObject& popup) {
    engine::Image& dim = MakeBackground(popup, Color{0.02f, 0.03f, 0.07f, 0.7f});
    // MakeBackground switches pointer hits off, and the cover needs them on to stop taps. Make it
    // before the popup's other elements, or it is drawn over them.
    dim.raycastTarget = true;
    return dim;
}

}  // namespace game::ui
