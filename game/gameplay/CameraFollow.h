// The follow camera of the level scenes: trails the player's vehicle at an offset that glides
// between preset framings (ready to go, climbing a ramp, leaving a ramp, back to normal),
// switched by the level's camera triggers through `instance` and these flags. The first set
// flag in this order acts: isGameStart, changeoffsetAtStartRampTrigger,
// changeoffsetAtEndOfRampTrigger, ChangeOffsetBackToNormal, changeOffsetToCameraReadyToGo.
//
// An axis moving "up to L" rises at 4.45 units per second until L and drops to L at once when
// above it. Leaving a ramp sends x to -2 at once and on to the left for as long as it lasts
// (3 s, until SetCameraToOriginalOffset).
//
// The offset is taken in the vehicle's heading frame (x right, y up, z ahead, its forward
// direction laid flat), so the camera stays behind the rider through the levels' turns; with
// offsetInHeadingFrame off it is a fixed world offset.
//
// The player steps it through `kViewCount` views (the camera buttons, C): view 1 is the framing
// above, the others watch from the left, from the right and from ahead, in the same heading
// frame; the camera glides to a new view as it follows.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace game {

class CameraFollow : public engine::Component {
public:
    static constexpr float kFramingSpeed = 4.45f;  // offset units per second
    static constexpr int kViewCount = 4;

    engine::Handle<engine::GameObject> target;  // the object tagged "Player", found at start
    float smoothSpeed = 0.125f;  // fraction of the remaining distance covered each frame
    engine::Vec3 offset{0, 4.5f, -8.8f};
    static inline engine::Handle<CameraFollow> instance;
    bool isGameStart = false;
    bool changeOffsetToCameraReadyToGo = false;
    bool changeoffsetAtStartRampTrigger = false;
    bool changeoffsetAtEndOfRampTrigger = false;
    bool ChangeOffsetBackToNormal = false;
    bool offsetInHeadingFrame = true;
    // Stays where it is and only turns to watch the rider (the finish: the rider rides away
    // through the confetti).
    bool holdPosition = false;

    int view = 1;  // 1 to kViewCount
    void NextView();  // after the last comes view 1
    void FirstView();

    void SetCameraToReadyToGo();
    void SetCameraToOriginalOffset();

    // Moves `offset` one frame of `dt` seconds along the framing of the first set flag.
    void ApplyFraming(float dt);

    const engine::MethodTable& Methods() const override;

protected:
    void Start() override;
    void LateUpdate() override;

private:
    engine::Vec3 WorldOffset() const;

    engine::Vec3 heading_{0, 0, 1};
};

}  // namespace game
