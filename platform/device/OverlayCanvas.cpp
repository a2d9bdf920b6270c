/*
 * Creates the objects that the overlays are made of: a persistent root canvas and placed child
 * elements.
 */
#include "device/OverlayCanvas.h"

#include "engine/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace device {

engine::GameObject& MakeOverlayCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject& root = engine::GameObject::Create(name);
    // Without this the canvas would go with the scene, while its owner still expects to reuse it.
    engine::GameObject::DontDestroyOnLoad(&root);
    root.AddComponent<engine::Canvas>().sortingOrder = sortingOrder;
    return root;
}

engine::GameObject& MakeElement(engine::GameObject& parent, const std::string& name, engine::Vec2 anchor,
                                engine::Vec2 position, engine::Vec2 size) {
    // The child is created in its parent's scene.
    engine::GameObject& element = parent.scene().CreateObject(name, &parent);
    element.AddComponent<engine::RectTransform>().Place(anchor, position, size);
    return element;
}

}  // namespace device
