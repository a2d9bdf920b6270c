// The camera fade: a full-screen overlay of one colour drawn over the whole view. A fade puts
// the overlay up at the given opacity at once and fades it out to nothing over its time.
// The overlay itself is engine data (engine/scene3d/FadeOverlay.h), which the renderer draws.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/scene3d/FadeOverlay.h"
#include "tween/Args.h"

namespace tween {

class CameraFade {
public:
    // The overlay as it stands; inactive while no fade runs.
    static const engine::FadeOverlay& Current() { return engine::FadeOverlay::Current(); }

    // Shows the overlay at opacity `amount` now; after the delay it fades to 0 over the time
    // (or at the speed, in opacity per second). The fade belongs to `owner`: it waits while the
    // owner is inactive and the overlay goes away with it when the owner is destroyed.
    // A newer fade replaces the one running at once.
    static void From(engine::GameObject& owner, float amount, Args args = {},
                     engine::Color color = engine::Color::Black());
};

}  // namespace tween
