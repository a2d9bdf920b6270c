/*
 * Turns the pointer's place over the element into a direction and a strength of push. A press or
 * drag hands its screen position to Follow, which measures it from the centre in canvas units and
 * sets both axes_ and the knob; letting go or being disabled ends in Release, which zeroes them.
 * Drags count only while held_ is set.
 */
#include "character/Joystick.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace character {

using engine::Vec2;

void Joystick::OnPointerDown(const engine::PointerEventData& eventData) {
    held_ = true;
    Follow(eventData.position);
}

void Joystick::OnPointerUp(const engine::PointerEventData&) { Release(); }

void Joystick::OnDrag(const engine::PointerEventData& eventData) {
    if (held_) Follow(eventData.position);
}

void Joystick::OnDisable() { Release(); }

void Joystick::Follow(Vec2 screenPoint) {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (!rect || !canvas) return;
    const engine::Rect area = rect->canvasRect();
    const float radius = 0.5f * std::min(area.size().x, area.size().y);
    // Shrunk to nothing (the page hides it so) it cannot be steered.
    if (radius * canvas->scaleFactor() < 1.0f) {
        // This clears held_ too, so later drags are ignored until a new press.
        Release();
        return;
    }
    // Screen y points down, canvas y up.
    const Vec2 offset = canvas->ScreenToCanvas(screenPoint) - area.center();
    Vec2 unit = offset * (1.0f / radius);
    const float length = unit.Length();
    if (length > 1) unit = unit * (1.0f / length);
    const float reach = std::min(1.0f, length);
    // With a dead zone of 0.15, a reach of 0.575 gives 0.425 / 0.85 = 0.5, and the rim gives 1.
    const float push = reach <= deadZone ? 0.0f : (reach - deadZone) / (1.0f - deadZone);
    // Dividing by reach takes out the offset's own length; the test avoids dividing by zero at the
    // exact centre.
    axes_ = reach > 0 ? unit * (push / reach) : Vec2{};
    if (engine::RectTransform* knob = handle.get()) {
        knob->anchorMin = knob->anchorMax = {0.5f, 0.5f};
        const float knobRadius = 0.5f * std::max(knob->size().x, knob->size().y);
        knob->anchoredPosition = unit * std::max(0.0f, radius - knobRadius * 0.5f);
    }
}

void Joystick::Release() {
    held_ = false;
    axes_ = {};
    if (engine::RectTransform* knob = handle.get()) knob->anchoredPosition = {};
}

}  // namespace character
