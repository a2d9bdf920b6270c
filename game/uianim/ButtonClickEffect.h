// Makes a button bounce when a pointer goes down on it: a short vertical punch of its scale.
// A press while any tween runs on the button (its own bounce, a pulse, an entrance) is ignored,
// as is one on a button whose own image does not receive pointer events.
#pragma once

#include "engine/Component.h"
#include "engine/ui/EventSystem.h"

namespace game {

class ButtonClickEffect : public engine::Component,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler {
public:
    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
};

}  // namespace game
