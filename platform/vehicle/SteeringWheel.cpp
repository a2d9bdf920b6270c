#include "vehicle/SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "vehicle/Ramp.h"

namespace vehicle {
namespace {

// Within this share of the wheel's radius the pointer's direction jumps about with every
// pixel, so a drag there does not turn the wheel.
constexpr float kDeadRadiusShare = 0.1f;
constexpr float kMinDeadRadiusPixels = 4.0f;

float WrapDegrees(float degrees) {
    degrees = std::fmod(degrees + 180.0f, 360.0f);
    if (degrees < 0) degrees += 360.0f;
    return degrees - 180.0f;
}

}  // namespace

void SteeringWheel::OnPointerDown(const engine::PointerEventData& eventData) {
    if (held_ && eventData.pointerId != grabbedBy_) return;
    held_ = true;
    grabbedBy_ = eventData.pointerId;
    // Grabbed at the very centre, the wheel takes hold at the first direction the drag gives.
    gripped_ = PointerAngle(eventData.position, grabAngle_);
}

void SteeringWheel::OnPointerUp(const engine::PointerEventData& eventData) {
    if (eventData.pointerId == grabbedBy_) held_ = false;
}

void SteeringWheel::OnDrag(const engine::PointerEventData& eventData) {
    if (!held_ || eventData.pointerId != grabbedBy_) return;
    float degrees = 0;
    if (!PointerAngle(eventData.position, degrees)) return;
    if (!gripped_) {
        gripped_ = true;
        grabAngle_ = degrees;
        return;
    }
    // The shortest way round from the last direction, so crossing the far side of the wheel
    // does not read as a full turn the other way.
    angle_ = std::clamp(angle_ + WrapDegrees(degrees - grabAngle_), -maximumAngle, maximumAngle);
    grabAngle_ = degrees;
    input = maximumAngle > 0 ? angle_ / maximumAngle : 0;
    Show();
}

void SteeringWheel::Update() {
    if (held_) return;
    // Unscaled time: the wheel springs back the same in slow motion or while paused.
    const float dt = engine::Time::unscaledDeltaTime();
    angle_ = returnSpeed > 0 ? RampTowards(angle_, 0, 1.0f / returnSpeed, dt) : 0;
    input = maximumAngle > 0 ? angle_ / maximumAngle : 0;
    Show();
}

void SteeringWheel::OnDisable() {
    held_ = false;
    angle_ = 0;
    input = 0;
    Show();
}

bool SteeringWheel::PointerAngle(engine::Vec2 screenPoint, float& degrees) const {
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (!rect || !canvas) return false;
    const engine::Rect area = rect->canvasRect();
    const engine::Vec2 centre = canvas->CanvasToScreen(area.center());
    const float radius = 0.5f * std::min(area.size().x, area.size().y) * canvas->scaleFactor();
    const engine::Vec2 offset = screenPoint - centre;
    if (offset.Length() < std::max(kMinDeadRadiusPixels, kDeadRadiusShare * radius)) return false;
    // Screen y points down, so atan2 grows clockwise as seen on screen.
    degrees = std::atan2(offset.y, offset.x) * engine::kRadToDeg;
    return true;
}

void SteeringWheel::Show() {
    engine::RectTransform* marker = knob.get();
    auto* rect = gameObject().GetComponent<engine::RectTransform>();
    if (!marker || !rect) return;
    // Canvas space is y up: at angle 0 the knob sits at the top of the rim.
    const float radius = 0.5f * std::min(rect->size().x, rect->size().y) - 0.5f * std::max(marker->size().x, marker->size().y);
    const float radians = angle_ * engine::kDegToRad;
    marker->anchorMin = marker->anchorMax = {0.5f, 0.5f};
    marker->anchoredPosition = {radius * std::sin(radians), radius * std::cos(radians)};
}

}  // namespace vehicle
