// The camera fade's overlay: one colour over the whole view. The tween package puts it up and
// fades it (tween/CameraFade.h); the renderer draws it from Current().
#pragma once

#include "engine/Math.h"

namespace engine {

struct FadeOverlay {
    bool active = false;  // an overlay is up (drawn even while its alpha is 0 during a delay)
    float alpha = 0;      // 0 transparent to 1 opaque
    Color color = Color::Black();

    static const FadeOverlay& Current();
    static void Set(const FadeOverlay& overlay);
    static void SetAlpha(float alpha);
};

}  // namespace engine
