/*
 * Fills the grid at scene start by copying the template block by block, placing each copy in world
 * space and then recolouring it. Copy rebuilds an object tree recursively, and `created_` keeps a
 * handle to each block's root.
 */
#include "gameplay/CreatesCubes.h"

#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/scene3d/MeshRenderer.h"

namespace game {

using engine::GameObject;

namespace {

// Without a parent the position and rotation are left for the caller to set. Children already
// queued for destruction are left out, and the active state is applied last, once the subtree is
// complete.
GameObject& Copy(const GameObject& source, engine::Scene& scene, GameObject* parent) {
    GameObject& copy = scene.CreateObject(source.name(), parent);
    copy.SetTag(source.tag());
    copy.transform().SetLocalScale(source.transform().localScale());
    if (parent) {
        copy.transform().SetLocalPosition(source.transform().localPosition());
        copy.transform().SetLocalRotation(source.transform().localRotation());
    }
    if (const auto* mesh = source.GetComponent<engine::MeshRenderer>()) {
        auto& renderer = copy.AddComponent<engine::MeshRenderer>();
        renderer.mesh = mesh->mesh;
        renderer.color = mesh->color;
        renderer.texture = mesh->texture;
        renderer.SetEnabled(mesh->enabled());
    }
    for (const engine::Transform* child : source.transform().children()) {
        if (!child->gameObject().IsDestroyQueued()) Copy(child->gameObject(), scene, &copy);
    }
    copy.SetActive(source.activeSelf());
    return copy;
}

}  // namespace

void CreatesCubes::Start() {
    GameObject* block = cubeTemplate.get();
    if (!block || depth <= 0) return;
    const engine::Vec3 own = transform().position();
    for (int layer = 0; layer < depth; ++layer) {
        for (int c = 0; c < columns; ++c) {
            for (int r = 0; r < rows; ++r) {
                GameObject& copy = Copy(*block, gameObject().scene(), nullptr);
                // With the object at the origin and a spacing of 2, r = 3 and c = 1 land at (6, 0,
                // 2).
                copy.transform().SetPosition({own.x + SpaceBetweenObjs * static_cast<float>(r), own.y,
                                              own.z + SpaceBetweenObjs * static_cast<float>(c)});
                // With no colours to pick from the copy keeps the template's.
                if (!myColor.empty()) {
                    // One renderer is recoloured; further meshes in the copy keep the template's
                    // colours.
                    if (auto* renderer = copy.GetComponentInChildren<engine::MeshRenderer>(true)) {
                        renderer->color = myColor[engine::Random::Range(0, static_cast<int>(myColor.size()))];
                    }
                }
                created_.emplace_back(&copy);
            }
        }
    }
}

}  // namespace game
