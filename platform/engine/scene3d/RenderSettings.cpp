/*
 * Returns a copy of just the Environment part, so callers hold no pointer to the component.
 */
#include "engine/scene3d/RenderSettings.h"

#include "engine/GameObject.h"

namespace engine {

Environment RenderSettings::Current() {
    for (RenderSettings* settings : GameObject::FindObjectsOfType<RenderSettings>()) {
        if (settings->isActiveAndEnabled()) return *settings;
    }
    return Environment{};
}

}  // namespace engine
