// Walks a townsperson back and forth between two points at a steady pace, facing the way it
// goes, and tells its Animator the pace. A figure whose Animator has been switched off (hit by
// the player's vehicle) stops where it is.
#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class CrowdStroll : public engine::Component {
public:
    engine::Vec3 from;   // world positions of the two ends
    engine::Vec3 to;
    float speed = 1.2f;  // metres per second

protected:
    void Start() override;
    void Update() override;

private:
    bool outward_ = true;
};

}  // namespace game
