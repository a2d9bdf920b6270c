// A press-and-hold control of the on-screen driving controls (gas, brake, left, right,
// handbrake, boost): `input` rises to 1 while a pointer (mouse or finger) holds it and falls
// back to 0 when released, over `riseTime` and `fallTime` so the vehicle sees a short ramp
// rather than a step. Several fingers may hold it; it is released when the last one lifts.
//
// A scene builder adds it to a UI element with a raycast-target Image under a Canvas:
//     auto& gas = ui.AddComponent<engine::Image>();          // the hit area and the look
//     auto& button = ui.AddComponent<vehicle::HoldButton>();
// and the controls read `button.input` every frame.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/ui/EventSystem.h"

namespace vehicle {

class HoldButton : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    float riseTime = 0.08f;  // seconds from 0 to 1 while held; 0 jumps
    float fallTime = 0.05f;  // seconds from 1 to 0 once released; 0 jumps

    float input = 0;  // 0 released .. 1 held

    bool held() const { return !pointers_.empty(); }

    void OnPointerDown(const engine::PointerEventData& eventData) override;
    void OnPointerUp(const engine::PointerEventData& eventData) override;

protected:
    void Update() override;
    // A hidden button lets go, so a control hidden under the finger does not stay pressed.
    void OnDisable() override;

private:
    std::vector<int> pointers_;  // the ids of the pointers holding it
    bool tapped_ = false;  // pressed and released since the last frame: still held for one
};

}  // namespace vehicle
