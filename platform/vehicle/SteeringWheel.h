// The on-screen steering wheel: the player grabs it and turns it by dragging around its
// centre (mouse or finger); `input` runs from -1 (turned fully left) to 1 (fully right) and
// the wheel springs back to the centre when let go. It follows the one pointer that grabbed
// it: other fingers touching it meanwhile neither turn it nor let it go. The engine's UI draws rectangles
// unrotated, so the turn shows through `knob`, an optional child element that is moved round
// the rim as the wheel turns.
//
// A scene builder adds it to a round raycast-target Image under a Canvas:
//     auto& look = ui.AddComponent<engine::Image>();
//     auto& wheel = ui.AddComponent<vehicle::SteeringWheel>();
//     wheel.knob = &knobObject.GetComponent<engine::RectTransform>();  // optional
// and the controls read `wheel.input` every frame.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/EventSystem.h"

namespace engine {
class RectTransform;
}

namespace vehicle {

class SteeringWheel : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IDragHandler {
public:
    float maximumAngle = 180;   // degrees of turn for a full input of 1
    float returnSpeed = 540;    // degrees per second back to the centre once let go
    engine::Handle<engine::RectTransform> knob;

    float input = 0;  // -1 .. 1

    float angle() const { return angle_; }  // degrees, clockwise on screen is positive
    bool held() const { return held_; }

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;
    void OnDrag(const engine::PointerEventData& eventData) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    // The pointer's direction from the wheel's centre on screen, in degrees clockwise; false
    // when the pointer is too near the centre to give a direction.
    bool PointerAngle(engine::Vec2 screenPoint, float& degrees) const;
    void Show();

    bool held_ = false;
    int grabbedBy_ = 0;     // the pointer holding it, while held
    float angle_ = 0;
    bool gripped_ = false;  // grabAngle_ holds a direction of this grab
    float grabAngle_ = 0;   // the pointer's direction last seen while held
};

}  // namespace vehicle
