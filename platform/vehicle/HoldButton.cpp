/*
 * Pointer events only record who is holding the button; the per-frame Update turns that record
 * into the ramped `input`.
 */
#include "vehicle/HoldButton.h"

#include <algorithm>

#include "engine/Time.h"
#include "vehicle/Ramp.h"

namespace vehicle {

void HoldButton::OnPointerDown(const engine::PointerEventData& eventData) {
    if (std::find(pointers_.begin(), pointers_.end(), eventData.pointerId) == pointers_.end()) {
        pointers_.push_back(eventData.pointerId);
    }
    tapped_ = true;
}

void HoldButton::OnPointerUp(const engine::PointerEventData& eventData) { std::erase(pointers_, eventData.pointerId); }

void HoldButton::Update() {
    // Unscaled time: the controls answer the same in slow motion or while paused.
    const float dt = engine::Time::unscaledDeltaTime();
    // A press and release between two frames leaves no pointer, so the tap still earns one frame
    // of rise: 1/60 s of 0.08 s lifts input to about 0.21.
    const bool pressed = held() || tapped_;
    tapped_ = false;
    input = pressed ? RampTowards(input, 1, riseTime, dt) : RampTowards(input, 0, fallTime, dt);
}

void HoldButton::OnDisable() {
    pointers_.clear();
    tapped_ = false;
    input = 0;
}

}  // namespace vehicle
