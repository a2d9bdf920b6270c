// A character that walks a loop of points on the walking surface of the nearest
// NavMeshSurface above it (a mesh of the area round its loop, `reach` metres wide of it): from each point to the next along the mesh's shortest walk, round obstacles,
// facing the way it goes. Switched off (a character run into), it stops where it is. Where
// there is no mesh, or a leg has no walk on it, it goes straight for that leg. A figure far from
// the camera, whose Animator (on the agent's object or below) poses it only every few frames,
// steps on those frames alone with the time of the frames between, so its limbs are worked out
// once for the walk and the pose.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "navigation/NavMesh.h"

namespace engine {
class Animator;
}

namespace navigation {

class NavAgent : public engine::Component {
public:
    std::vector<engine::Vec3> patrol;  // world points walked in a loop
    float speed = 1.2f;                // metres per second
    float reach = 12;                  // metres round the loop that a walk may go through

    // The corners of the leg being walked, in order; the first still ahead is `nextCorner`.
    const std::vector<engine::Vec3>& corners() const { return corners_; }

protected:
    void Start() override;
    void Update() override;

private:
    void PlanLeg();

    std::unique_ptr<NavMesh> mesh_;
    std::vector<engine::Vec3> corners_;
    std::size_t nextCorner_ = 0;
    std::size_t nextPoint_ = 0;
    engine::Handle<engine::Animator> figure_;
    float pending_ = 0;  // seconds not yet walked
};

}  // namespace navigation
