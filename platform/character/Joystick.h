// The on-screen joystick: the player puts a finger (or the mouse) on it and drags; the axes
// run from -1 to 1 (right and up positive) with the pointer's offset from the centre over the
// joystick's radius, and read 0 inside the dead zone, from where they rise smoothly rather
// than jump. Let go, hidden or switched off, it reads 0 again. `handle`, an optional child
// element, follows the finger within the rim.
//
// A scene builder adds it to a round raycast-target Image under a Canvas:
//     auto& stick = base.AddComponent<character::Joystick>();
//     stick.handle = &knob.GetComponent<engine::RectTransform>();
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class RectTransform;
}

namespace character {

class Joystick : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IDragHandler {
public:
    float deadZone = 0.15f;  // share of the radius that reads as no push
    engine::Handle<engine::RectTransform> handle;

    float Horizontal() const { return axes_.x; }
    float Vertical() const { return axes_.y; }
    engine::Vec2 Direction() const { return axes_; }
    bool held() const { return held_; }

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Follow(engine::Vec2 screenPoint);
    void Release();

    engine::Vec2 axes_;
    bool held_ = false;
};

}  // namespace character
