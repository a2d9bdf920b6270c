#include "vehicle/HoldButton.h"

#include "engine/Time.h"
#include "vehicle/Ramp.h"

namespace vehicle {

void HoldButton::OnPointerDown(const engine::PointerEventData&) {
    held_ = true;
    tapped_ = true;
}

void HoldButton::OnPointerUp(const engine::PointerEventData&) { held_ = false; }

void HoldButton::Update() {
    // Unscaled time: the controls answer the same in slow motion or while paused.
    const float dt = engine::Time::unscaledDeltaTime();
    const bool pressed = held_ || tapped_;
    tapped_ = false;
    input = pressed ? RampTowards(input, 1, riseTime, dt) : RampTowards(input, 0, fallTime, dt);
}

void HoldButton::OnDisable() {
    held_ = false;
    tapped_ = false;
    input = 0;
}

}  // namespace vehicle
