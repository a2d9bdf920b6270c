#include "ui/SceneKit.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace game::scenes {

using engine::Vec2;

engine::GameObject& MakeCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::GameObject& canvas = scene.CreateObject(name);
    canvas.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return canvas;
}

engine::Image& MakeBackground(engine::GameObject& canvas, engine::Color color) {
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
    label.text = text;
    label.fontSize = fontSize;
    label.color = color;
    go.GetComponent<engine::RectTransform>()->Place(anchor, position, size);
    return label;
}

}  // namespace game::scenes
