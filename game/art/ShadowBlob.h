// A dark disc on the ground under the player's vehicle, so a rider in the air can see where
// the landing will be: it follows the vehicle's ground point each frame (a ray cast straight
// down) and shrinks as the vehicle climbs. Hidden while nothing is below within `maxHeight`.
#pragma once

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class ShadowBlob : public engine::Component {
public:
    float width = 0.75f;   // metres across at ground contact
    float length = 1.9f;
    float maxHeight = 60;  // metres looked down

protected:
    void OnAttached() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::GameObject> target_;
    engine::Handle<engine::GameObject> disc_;
};

}  // namespace game
