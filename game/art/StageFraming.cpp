/*
 * Sets the vertical field of view of the camera on the same object, at start and again each frame,
 * from the window's current shape. Frame starts from the component's own `fieldOfView`, not the
 * camera's last value, so repeated calls don't compound the widening.
 */
#include "art/StageFraming.h"

#include <cmath>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/scene3d/Camera.h"

namespace game::art {

float StageFraming::FieldOfViewFor(float fieldOfView, float composedAspect, float aspect) {
    if (!(aspect > 0) || aspect >= composedAspect) return fieldOfView;
    // Half the view's width is tan(half angle) times aspect, so keeping it fixed scales the half
    // height by composedAspect / aspect: 42 degrees at 16:9 becomes about 54 at 4:3.
    const float halfHeight = std::tan(fieldOfView * 0.5f * engine::kDegToRad) * composedAspect / aspect;
    return 2 * std::atan(halfHeight) * engine::kRadToDeg;
}

void StageFraming::Start() { Frame(); }

// The window can be resized at any time; the check costs a division a frame.
void StageFraming::LateUpdate() { Frame(); }

void StageFraming::Frame() {
    auto* camera = gameObject().GetComponent<engine::Camera>();
    if (!camera || engine::Screen::height() <= 0) return;
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    camera->fieldOfView = FieldOfViewFor(fieldOfView, composedAspect, aspect);
}

}  // namespace game::art
