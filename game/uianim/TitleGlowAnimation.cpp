#include "uianim/TitleGlowAnimation.h"

#include "engine/GameObject.h"
#include "tween/Tween.h"

namespace game {

void TitleGlowAnimation::Start() { StartCoroutine(TweenGlowAnim(2)); }

void TitleGlowAnimation::LateUpdate() {
    if (engine::Text* text = letters.get()) text->shineX = transform().localPosition().x;
}

engine::Routine TitleGlowAnimation::TweenGlowAnim(float waittime) {
    co_await engine::WaitForSeconds(waittime);
    engine::GameObject& glow = gameObject();
    tween::MoveTo(glow, tween::Axes().X(moveTo), tween::Args().Time(time).Ease(tween::Ease::linear).Local());
    // The jump back is a move tween too: when it starts it replaces a sweep still running.
    tween::MoveTo(glow, tween::Axes().X(moveFrom), tween::Args().Time(0).Delay(delay).Local());
    StartCoroutine(TweenGlowAnim(3));
}

}  // namespace game
