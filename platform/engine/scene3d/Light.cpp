/*
 * Looks the light up afresh on every call, caching nothing.
 */
#include "engine/scene3d/Light.h"

#include "engine/World.h"

namespace engine {

Light* Light::active() {
    return World::Current().Running<Light>().first();
}

}  // namespace engine
