#include "uianim/ButtonClickEffect.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "tween/Tween.h"

namespace game {

void ButtonClickEffect::OnPointerDown(const engine::PointerEventData&) {
    engine::GameObject& button = gameObject();
    if (tween::IsTweening(button)) return;
    // A button without an image of its own receives no pointer events of its own either.
    const auto* image = GetComponent<engine::Image>();
    if (!image || !image->raycastTarget) return;
    tween::PunchScale(button, {0, 0.5f, 0}, tween::Args().Time(0.2f));
}

void ButtonClickEffect::OnPointerUp(const engine::PointerEventData&) {}

}  // namespace game
