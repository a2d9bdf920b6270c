// A camera that follows a walking character from behind and above: it keeps `distance` metres
// behind the target's heading and `height` above its feet, looks at a point `lookHeight` up the
// target, and eases there (the heading more slowly than the position, so a turn swings the view
// round instead of snapping it). It snaps into place when switched on or retargeted.
//
//     auto& follow = cameraObject.AddComponent<character::FollowCamera>();
//     follow.target = &rider;
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace character {

class FollowCamera : public engine::Component {
public:
    engine::Handle<engine::GameObject> target;
    float distance = 4.2f;
    float height = 2.3f;
    float lookHeight = 1.2f;
    float followSharpness = 8;  // per second: how fast the position closes in
    float turnSharpness = 3;    // per second: how fast the view swings behind a new heading

    void SetTarget(engine::GameObject* newTarget);
    void Snap();

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Vec3 Desired(float headingDegrees) const;
    float heading_ = 0;
};

}  // namespace character
