/*
 * Returns the settings' Environment part by value, so later changes need a fresh call.
 */
#include "engine/scene3d/RenderSettings.h"

#include "engine/World.h"

namespace engine {

Environment RenderSettings::Current() {
    const RenderSettings* settings = World::Current().Running<RenderSettings>().first();
    return settings ? Environment(*settings) : Environment{};
}

}  // namespace engine
