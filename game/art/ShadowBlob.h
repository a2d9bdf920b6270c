// A dark disc on the ground under the player's vehicle, so a rider in the air can see where
// the landing will be: it follows the point the sun's light from the vehicle meets (straight
// down when the sun is low), lies on that surface's slope, and shrinks as the vehicle climbs.
// Hidden while nothing is below within `maxHeight`. A shadow stand-in: left out where the
// renderer draws the sun's shadow map (engine::MeshRenderer::shadowStandIn).
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/scene3d/Light.h"

namespace game {

class ShadowBlob : public engine::Component {
public:
    float width = 0.75f;   // metres across at ground contact
    float length = 1.9f;
    float maxHeight = 60;  // metres looked down

    // The disc's turn to lie on a surface of `normal`, its length along `heading`.
    static engine::Quat LieOn(engine::Vec3 normal, engine::Vec3 heading);

protected:
    void OnAttached() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::GameObject> target_;
    engine::Handle<engine::GameObject> disc_;
    engine::Handle<engine::Light> sun_;
};

}  // namespace game
