/*
 * Moves a character round its patrol points by spending each frame's walking distance along a list
 * of corners. Start picks the first target and asks for a mesh, PlanLeg turns the current target
 * into corners, and Update consumes them, planning another leg when they run out.
 */
#include "navigation/NavAgent.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/scene3d/Animator.h"
#include "navigation/NavMeshSurface.h"

namespace navigation {

void NavAgent::Start() {
    // The first point is taken as the starting place, so the first leg heads for the second.
    if (patrol.size() >= 2) nextPoint_ = 1;
    figure_ = gameObject().GetComponentInChildren<engine::Animator>(true);
    NavMeshSurface* surface = gameObject().GetComponentInParent<NavMeshSurface>();
    if (surface && !patrol.empty()) {
        Bounds area{patrol.front(), patrol.front()};
        for (const engine::Vec3& p : patrol) {
            area.min = {std::min(area.min.x, p.x), std::min(area.min.y, p.y), std::min(area.min.z, p.z)};
            area.max = {std::max(area.max.x, p.x), std::max(area.max.y, p.y), std::max(area.max.z, p.z)};
        }
        // Widens the box across x and z only, the axes by which a mesh area is cut.
        const engine::Vec3 margin{reach, 0, reach};
        mesh_ = surface->MeshAround({area.min - margin, area.max + margin});
    }
    PlanLeg();
}

void NavAgent::PlanLeg() {
    corners_.clear();
    nextCorner_ = 0;
    if (patrol.empty()) return;
    const engine::Vec3 from = transform().position();
    const engine::Vec3 to = patrol[nextPoint_];
    if (mesh_) corners_ = mesh_->FindPath(from, to);
    if (corners_.empty()) corners_ = {from, to};
}

void NavAgent::Update() {
    if (patrol.size() < 2) return;
    pending_ += engine::Time::deltaTime();
    // Returns after the time has been added, so skipped frames are not lost: three frames of 0.1 s
    // at speed 1.2 later make one step of 0.36 m.
    if (const engine::Animator* figure = figure_.get(); figure && !figure->PosesThisFrame()) return;
    float step = speed * pending_;
    pending_ = 0;
    engine::Vec3 position = transform().position();
    // A loop of points that all coincide would never use up the step: a few legs a frame at most.
    for (std::size_t legs = 0; step > 0 && legs <= patrol.size();) {
        if (nextCorner_ >= corners_.size()) {
            ++legs;
            nextPoint_ = (nextPoint_ + 1) % patrol.size();
            PlanLeg();
            if (corners_.empty()) return;
        }
        const engine::Vec3 corner = corners_[nextCorner_];
        engine::Vec3 toCorner = corner - position;
        const float distance = toCorner.Length();
        // Distance left over carries past the corner: a step of 0.5 with 0.2 to go leaves 0.3 for
        // the next one. A distance of zero also ends here, which keeps the division below from
        // dividing by zero.
        if (distance <= step) {
            position = corner;
            step -= distance;
            ++nextCorner_;
            continue;
        }
        const engine::Vec3 direction = toCorner * (1.0f / distance);
        position = position + direction * step;
        // A purely vertical move has no heading, and atan2(0, 0) would snap the figure to face +z.
        if (std::abs(direction.x) + std::abs(direction.z) > 1e-4f) {
            transform().SetRotation(engine::Quat::Euler({0, std::atan2(direction.x, direction.z) * engine::kRadToDeg, 0}));
        }
        step = 0;
    }
    transform().SetPosition(position);
}

}  // namespace navigation
