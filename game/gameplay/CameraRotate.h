// A touch-driven orbit camera: dragging a finger across the screen swings `_tempTransform`
// around the target and tilts the camera between 15 and 25 degrees of pitch; the swing coasts
// to a stop (both speeds halve every frame). The view fades in from half-black when the scene
// starts. Orbiting and touch input only run while `_rotateAround` is set.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace game {

class CameraRotate : public engine::Component {
public:
    static inline engine::Handle<CameraRotate> mee;

    engine::Handle<engine::GameObject> target;
    float startCameraDis = 10;
    bool _rotateAround = false;
    engine::Handle<engine::GameObject> _tempTransform;
    bool isSingleTouchEnabled = false;
    engine::Vec3 initialPos;  // pointer position, y up from the bottom of the screen
    float xDiff = 0, yDiff = 0, tempXDiff = 0;
    float xOffset = 0, yOffset1 = 0;
    float touchLeftLimit = 0, touchRightLimit = 0;
    float response = 2;

    void SetCameraDistance();
    void MoveTheCamera();
    void SetPlayer();

    const engine::MethodTable& Methods() const override;

protected:
    void Start() override;
    void Update() override;

private:
    float Pitch() const;  // the camera's local pitch, -180..180 degrees
    void ReadPointer();
};

}  // namespace game
