/*
 * Turns a level's water planes into a list of rotated rectangles, then tests points against it.
 * Find has to run for each level before SurfaceUnder is asked; with no "Pieces" child the list
 * stays empty and no point is over water.
 */
#include "gameplay/WaterSurfaces.h"

#include <cmath>

#include "engine/scene3d/MeshRenderer.h"

namespace game {

void WaterSurfaces::Find(const engine::GameObject& level) {
    surfaces_.clear();
    engine::Transform* pieces = level.transform().Find("Pieces");
    if (!pieces) return;
    for (engine::Transform* child : pieces->children()) {
        auto* surface = child->gameObject().GetComponent<engine::MeshRenderer>();
        if (!surface || surface->texture != "water") continue;
        const engine::Vec3 scale = child->localScale();
        surfaces_.push_back({child->position(), child->rotation(), {scale.x / 2, scale.z / 2}});
    }
}

std::optional<float> WaterSurfaces::SurfaceUnder(engine::Vec3 at) const {
    for (const Surface& surface : surfaces_) {
        // Undoing the piece's rotation leaves a plain rectangle test: a piece scaled 4 by 10
        // reaches 2 along local x and 5 along local z, edges included. Local y is not compared.
        const engine::Vec3 local = surface.rotation.Inverse() * (at - surface.centre);
        if (std::fabs(local.x) <= surface.half.x && std::fabs(local.z) <= surface.half.y) return surface.centre.y;
    }
    return std::nullopt;
}

}  // namespace game
