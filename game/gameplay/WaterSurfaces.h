// The water of a level: the layout's flat water pieces (the "water" textured planes over its
// gaps), found once per level, and whether a point lies over one of them.
#pragma once

#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace game {

class WaterSurfaces {
public:
    // Reads the water pieces under the level's "Pieces".
    void Find(const engine::GameObject& level);
    // The height of the water under `at` when `at` lies over water, else nothing.
    std::optional<float> SurfaceUnder(engine::Vec3 at) const;
    bool empty() const { return surfaces_.empty(); }

private:
    struct Surface {
        engine::Vec3 centre;
        engine::Quat rotation;
        engine::Vec2 half;  // half extents across and along
    };
    std::vector<Surface> surfaces_;
};

}  // namespace game
