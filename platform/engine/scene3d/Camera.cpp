/*
 * Picks the rendering camera in one pass; the strict comparison keeps the earlier on ties.
 */
#include "engine/scene3d/Camera.h"

#include "engine/World.h"

namespace engine {

Camera* Camera::active() {
    Camera* best = nullptr;
    for (Camera* camera : World::Current().Running<Camera>()) {
        if (!best || camera->depth > best->depth) best = camera;
    }
    return best;
}

}  // namespace engine
