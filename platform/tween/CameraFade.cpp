#include "tween/CameraFade.h"

#include "tween/TweenSystem.h"

namespace tween {

CameraFadeState& CameraFade::State() {
    static CameraFadeState state{false, 0, engine::Color::Black()};
    return state;
}

const CameraFadeState& CameraFade::Current() { return State(); }

void CameraFade::From(engine::GameObject& owner, float amount, Args args, engine::Color color) {
    State() = {true, amount, color};
    engine::Engine::Get().System<TweenSystem>().Add(TweenSystem::Kind::Fade, owner, args, {{amount}}, {{0}},
                                                    TweenSystem::kAllAxes);
}

}  // namespace tween
