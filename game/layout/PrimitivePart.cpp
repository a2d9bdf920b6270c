/*
 * Creates the child objects that models are assembled from, setting the local transform first and
 * then the renderer.
 */
#include "layout/PrimitivePart.h"

#include "engine/Scene.h"

namespace game::layout {

// The part also inherits its parent's scale, so sizes are metres only under an unscaled parent;
// the returned renderer allows later changes.
engine::MeshRenderer& AddMesh(engine::GameObject& parent, const char* name, engine::PrimitiveMesh mesh,
                              engine::Vec3 position, engine::Vec3 scale, engine::Color color, const char* texture,
                              engine::Vec3 rotation) {
    engine::GameObject& child = parent.scene().CreateObject(name, &parent);
    child.transform().SetLocalPosition(position);
    child.transform().SetLocalEulerAngles(rotation);
    child.transform().SetLocalScale(scale);
    auto& renderer = child.AddComponent<engine::MeshRenderer>();
    renderer.mesh = mesh;
    renderer.color = color;
    renderer.texture = texture;
    return renderer;
}

}  // namespace game::layout
