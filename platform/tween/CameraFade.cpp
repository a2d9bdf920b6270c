/*
 * Shows the overlay at its starting opacity straight away, so it also covers the delay, then
 * queues a tween to opacity 0.
 */
#include "tween/CameraFade.h"

#include "tween/TweenSystem.h"

namespace tween {

void CameraFade::From(engine::GameObject& owner, float amount, Args args, engine::Color color) {
    engine::FadeOverlay::Set({true, amount, color});
    engine::Engine::Get().System<TweenSystem>().Add(TweenSystem::Kind::Fade, owner, args, {{amount}}, {{0}},
                                                    TweenSystem::kAllAxes);
}

}  // namespace tween
