// The viewpoint the 3D scene is drawn from: a perspective camera looking along its object's
// forward axis (+z), with y up.
#pragma once

#include "engine/Component.h"

namespace engine {

class Camera : public Component {
public:
    std::type_index ListedAs() const override { return typeid(Camera); }
    float fieldOfView = 60;      // vertical, in degrees
    float nearClipPlane = 0.3f;  // metres
    float farClipPlane = 1000;   // metres
    int depth = 0;               // among several enabled cameras, the highest depth renders
    // Frames a second a page seen through this camera is drawn again at most (a page whose
    // stage turns slowly under slow tweens need not be drawn 60 times a second). 0: every frame.
    float pageFrameRate = 0;

    // The camera that renders this frame: active and enabled, highest depth, the first enabled on
    // a tie; null when the loaded scenes have none (the renderer then draws only the sky and UI).
    static Camera* active();
};

}  // namespace engine
