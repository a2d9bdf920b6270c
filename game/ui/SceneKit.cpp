/*
 * Creates single UI elements: each function makes a child object, adds its graphic, sets the look
 * and places it by anchor, centre position and size. MakePanel is MakeImage with rounding and no
 * pointer hits, and MakeLock is composed of both. Adding a graphic also supplies the
 * RectTransform, which is why it is fetched afterwards without a check.
 */
#include "ui/SceneKit.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "i18n/SourceText.h"
#include "i18n/Translate.h"

namespace game::ui {

using engine::Vec2;

engine::GameObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::GameObject& canvas = scene.CreateObject(name);
    canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return canvas;
}

engine::Image& MakeBackground(engine::GameObject& canvas, engine::Color color) {
    // Siblings are drawn in creation order, so this has to be the canvas's first child to lie
    // behind the rest.
    engine::GameObject& go = canvas.scene().CreateObject("Background", &canvas);
    auto& image = go.AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = false;
    go.GetComponent<engine::RectTransform>()->Stretch();
    return image;
}

engine::Image& MakeImage(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                         engine::Color color) {
    engine::GameObject& go = parent.scene().CreateObject(name, &parent);
    auto& image = go.AddComponent<engine::Image>();
    image.color = color;
    go.GetComponent<engine::RectTransform>()->Place(anchor, position, size);
    return image;
}

engine::Text& MakeText(engine::GameObject& parent, const std::string& name, const std::string& text, Vec2 anchor,
                       Vec2 position, Vec2 size, int fontSize, engine::Color color) {
    engine::GameObject& go = parent.scene().CreateObject(name, &parent);
    auto& label = go.AddComponent<engine::Text>();
    // The caller passes the English text, and the label shows its translation. SourceText keeps
    // the original, which can't be recovered from the label afterwards.
    label.text = i18n::Tr(text);
    go.AddComponent<i18n::SourceText>().english = text;
    label.fontSize = fontSize;
    label.color = color;
    go.GetComponent<engine::RectTransform>()->Place(anchor, position, size);
    return label;
}

engine::Image& MakePanel(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
                         engine::Color color, float cornerRadius) {
    engine::Image& image = MakeImage(parent, name, anchor, position, size, color);
    image.cornerRadius = cornerRadius;
    image.raycastTarget = false;
    return image;
}

engine::GameObject& MakeLock(engine::GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                             Vec2 size) {
    engine::Image& cover = MakeImage(parent, name, anchor, position, size, engine::Color{0.08f, 0.09f, 0.15f});
    // The rounding follows the shorter side up to a limit: a 100x60 cover gets 18, while a 200x200
    // one would get 60 and is held at 26.
    cover.cornerRadius = std::min(std::min(size.x, size.y) * 0.3f, 26.0f);
    engine::GameObject& lock = cover.gameObject();
    const engine::Color steel{0.78f, 0.82f, 0.9f};
    // The shackle is a ring: a steel loop with the cover's dark showing through its middle.
    MakePanel(lock, name + "Shackle", {0.5f, 0.5f}, {0, 14}, {40, 44}, steel, 20);
    // Drawn after the shackle and before the body, it leaves a rim 8 units thick at the sides and
    // top. The padlock doesn't scale with the cover: it takes about 56x67 units, so a smaller
    // cover would let it stick out.
    MakePanel(lock, name + "ShackleHole", {0.5f, 0.5f}, {0, 12}, {24, 32}, engine::Color{0.1f, 0.12f, 0.18f}, 12);
    MakePanel(lock, name + "Body", {0.5f, 0.5f}, {0, -10}, {56, 42}, steel, 8);
    MakePanel(lock, name + "Keyhole", {0.5f, 0.5f}, {0, -8}, {10, 18}, engine::Color{0.2f, 0.23f, 0.3f}, 5);
    return lock;
}

}  // namespace game::ui
