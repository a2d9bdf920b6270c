/*
 * Picks the rendering camera in one pass, where only a strictly higher depth replaces the best so
 * far.
 */
#include "engine/scene3d/Camera.h"

#include "engine/GameObject.h"

namespace engine {

Camera* Camera::active() {
    Camera* best = nullptr;
    for (Camera* camera : GameObject::FindObjectsOfType<Camera>()) {
        if (!camera->isActiveAndEnabled()) continue;
        if (!best || camera->depth > best->depth) best = camera;
    }
    return best;
}

}  // namespace engine
