/*
 * Gathers the static triangles once and builds every mesh from that copy, so colliders changed
 * later go unnoticed.
 */
#include "navigation/NavMeshSurface.h"

#include "navigation/StaticGeometry.h"

namespace navigation {

std::unique_ptr<NavMesh> NavMeshSurface::MeshAround(const Bounds& area) {
    if (!collected_) {
        collected_ = true;
        geometry_ = CollectStaticGeometry(gameObject());
    }
    return NavMesh::Build(geometry_, settings, &area);
}

}  // namespace navigation
