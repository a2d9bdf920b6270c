// Keeps a backdrop camera's view as wide as it was composed for: on a screen narrower than
// `composedAspect` (a 4:3 window, a portrait phone) it widens the vertical field of view, so the
// stage's sides, where the props stand clear of the page, stay on screen. Wider screens keep
// `fieldOfView` and show more at the sides.
#pragma once

#include "engine/Component.h"

namespace game::art {

class StageFraming : public engine::Component {
public:
    float fieldOfView = 42;              // vertical degrees at the composed aspect and wider
    float composedAspect = 16.0f / 9.0f;  // width over height the stage was laid out for

    // The vertical field of view that shows the composed width at `aspect` (width over height).
    static float FieldOfViewFor(float fieldOfView, float composedAspect, float aspect);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    void Frame();
};

}  // namespace game::art
