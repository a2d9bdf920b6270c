// The camera fade: a full-screen overlay of one colour drawn over the whole view. A fade puts
// the overlay up at the given opacity at once and fades it out to nothing over its time.
// The renderer draws the overlay from Current(); nothing else needs to know about it.
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "tween/Args.h"

namespace tween {

struct CameraFadeState {
    bool active;   // an overlay is up (drawn even while its alpha is 0 during a delay)
    float alpha;   // 0 transparent to 1 opaque
    engine::Color color;
};

class CameraFade {
public:
    // Read-only view for the renderer; inactive while no fade runs.
    static const CameraFadeState& Current();

    // Shows the overlay at opacity `amount` now; after the delay it fades to 0 over the time
    // (or at the speed, in opacity per second). The fade belongs to `owner`: it waits while the
    // owner is inactive and the overlay goes away with it when the owner is destroyed.
    // A newer fade replaces the one running at once.
    static void From(engine::GameObject& owner, float amount, Args args = {},
                     engine::Color color = engine::Color::Black());

private:
    friend class TweenSystem;
    static CameraFadeState& State();
};

}  // namespace tween
