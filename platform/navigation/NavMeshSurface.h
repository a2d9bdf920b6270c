// The walking surface of the geometry under its object (a free-roam theme, say). The static
// colliders there are gathered the first time an agent asks, and each agent gets a mesh of
// the part it walks in: a few small builds cost far less than one of a whole 400 m theme,
// and a scene with several inactive layouts pays only for the one in play.
#pragma once

#include <memory>

#include "engine/Component.h"
#include "navigation/NavMesh.h"

namespace navigation {

class NavMeshSurface : public engine::Component {
public:
    NavMeshSettings settings;

    // Null when the geometry has no walkable surface there (said once).
    std::unique_ptr<NavMesh> MeshAround(const Bounds& area);

private:
    TriangleSoup geometry_;
    bool collected_ = false;
};

}  // namespace navigation
