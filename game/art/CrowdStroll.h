// Walks a townsperson back and forth between two points at a steady pace, facing the way it
// goes, and tells its Animator the pace. A figure whose Animator has been switched off (hit by
// the player's vehicle) stops where it is. A figure far from the camera, whose animator poses it
// only every few frames, steps on those frames alone (with the time of the frames between), so
// its limbs are worked out once for the walk and the pose.
#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Animator;
}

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
    engine::Handle<engine::Animator> figure_;  // the animator posing the figure, on it or below
    float pending_ = 0;                        // seconds not yet walked
};

}  // namespace game
