// A navigation mesh for walking characters: the walkable surface of some triangle geometry,
// shrunk by the agent's radius, under a clear height, with steps no higher than a climb.
// Built once by Recast (one tile), queried by Detour. Positions are world metres, y up.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace navigation {

struct NavMeshSettings {
    float cellSize = 0.5f;     // metres, across; coarser builds faster
    float cellHeight = 0.2f;   // metres, up
    float agentRadius = 0.4f;
    float agentHeight = 1.8f;
    float agentClimb = 0.4f;   // the highest step walked up
    float maxSlope = 40;       // degrees
};

// A box of the world, min and max corners.
struct Bounds {
    engine::Vec3 min, max;
};

struct TriangleSoup {
    std::vector<engine::Vec3> vertices;
    std::vector<int> indices;  // three per triangle
};

class NavMesh {
public:
    // Empty (with one warning naming why) when the geometry gives no walkable surface. With an
    // area, only the geometry's walkable surface inside it (across x and z) is meshed.
    static std::unique_ptr<NavMesh> Build(const TriangleSoup& geometry, const NavMeshSettings& settings = {},
                                          const Bounds* area = nullptr);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The corners of the shortest walk from `from` to `to` (both ends included), each end
    // first moved onto the mesh; empty when either end is off it or no walk joins them.
    std::vector<engine::Vec3> FindPath(engine::Vec3 from, engine::Vec3 to) const;
    // The nearest point of the mesh within a few metres, if any.
    std::optional<engine::Vec3> NearestPoint(engine::Vec3 point) const;
    int polygonCount() const;

private:
    struct Detour;
    explicit NavMesh(std::unique_ptr<Detour> detour);

    std::unique_ptr<Detour> detour_;
};

}  // namespace navigation
