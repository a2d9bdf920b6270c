/*
 * Walks the lights found and stops at the first active, enabled one.
 */
#include "engine/scene3d/Light.h"

#include "engine/GameObject.h"

namespace engine {

Light* Light::active() {
    for (Light* light : GameObject::FindObjectsOfType<Light>()) {
        if (light->isActiveAndEnabled()) return light;
    }
    return nullptr;
}

}  // namespace engine
