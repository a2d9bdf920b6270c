/*
 * Builds a one-tile navigation mesh from triangles with Recast and answers path queries on it with
 * Detour. Build voxelises the geometry, filters and shrinks the walkable part, outlines it as
 * polygons and packs those into Detour's format. A mesh comes out only if every step succeeds, so
 * the queries can count on a ready mesh, query object and filter.
 */
#include "navigation/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/Log.h"

namespace navigation {
namespace {

// Build puts this flag on walkable polygons and the query filter asks for it; the two must agree
// or no polygon is ever found.
constexpr unsigned short kWalkFlag = 1;
// Caps both the polygons in a path's corridor and the corners returned for it.
constexpr int kMaxPolys = 512;
// Half sizes: the search box reaches this far to each side of the point.
constexpr float kSearchExtent[3] = {3, 6, 3};  // metres looked around a point for the mesh

// Frees a Recast object on every way out of Build. A copy would free the same pointer twice, so
// keep these as locals.
template <typename T, void (*Free)(T*)>
struct Owned {
    T* ptr;
    ~Owned() { Free(ptr); }
    T* operator->() const { return ptr; }
    T& operator*() const { return *ptr; }
};

}  // namespace

struct NavMesh::Detour {
    dtNavMesh* mesh = nullptr;
    dtNavMeshQuery* query = nullptr;
    dtQueryFilter filter;

    ~Detour() {
        // The query points into the mesh, so it goes first.
        dtFreeNavMeshQuery(query);
        dtFreeNavMesh(mesh);
    }
};

NavMesh::NavMesh(std::unique_ptr<Detour> detour) : detour_(std::move(detour)) {}
// Defaulted here, where Detour is a complete type, as the unique_ptr needs to delete it.
NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::Build(const TriangleSoup& geometry, const NavMeshSettings& s, const Bounds* area) {
    const int nv = static_cast<int>(geometry.vertices.size());
    const int nt = static_cast<int>(geometry.indices.size() / 3);
    if (nv < 3 || nt < 1) {
        engine::Log::Warning("navigation: no geometry to build a walking mesh from");
        return nullptr;
    }
    const float* verts = &geometry.vertices[0].x;
    // Recast and Detour read vectors as plain runs of three floats, which holds only while Vec3 is
    // packed.
    static_assert(sizeof(engine::Vec3) == 3 * sizeof(float));

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Recast wants whole cells. Height and radius round up and climb rounds down, so the agent is
    // never taken as smaller or more agile than asked. By default 1.8 / 0.2 gives 9 cells of
    // height, 0.4 / 0.2 gives 2 of climb, and 0.4 / 0.5 gives 1 of radius, which is 0.5 m in
    // effect.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(12 / s.cellSize);
    cfg.maxSimplificationError = 1.3f;
    // Counted in cells: with 0.5 m cells, 64 of them are 16 square metres, and smaller isolated
    // patches are dropped.
    cfg.minRegionArea = 8 * 8;
    cfg.mergeRegionArea = 20 * 20;
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = s.cellSize * 6;
    cfg.detailSampleMaxError = s.cellHeight;
    rcCalcBounds(verts, nv, cfg.bmin, cfg.bmax);
    // The grid is the overlap of the geometry and the area across x and z; the height stays that
    // of all the geometry. Geometry from 0 to 400 with an area from 50 to 90 gives a grid from 50
    // to 90.
    if (area) {
        cfg.bmin[0] = std::max(cfg.bmin[0], area->min.x);
        cfg.bmin[2] = std::max(cfg.bmin[2], area->min.z);
        cfg.bmax[0] = std::min(cfg.bmax[0], area->max.x);
        cfg.bmax[2] = std::min(cfg.bmax[2], area->max.z);
        if (cfg.bmin[0] >= cfg.bmax[0] || cfg.bmin[2] >= cfg.bmax[2]) {
            engine::Log::Warning("navigation: no geometry inside the area asked for");
            return nullptr;
        }
    }
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    Owned<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
    if (!rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        engine::Log::Warning("navigation: the walking mesh's grid could not be made (", cfg.width, " x ", cfg.height, ")");
        return nullptr;
    }
    // Zero is Recast's unwalkable area; the marking below changes only triangles within the slope
    // limit.
    std::vector<unsigned char> areas(static_cast<std::size_t>(nt), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nv, geometry.indices.data(), nt, areas.data());
    rcRasterizeTriangles(&ctx, verts, nv, geometry.indices.data(), areas.data(), nt, *solid, cfg.walkableClimb);
    // This filter comes before the ledge one, as it would otherwise make walkable again spans that
    // the ledge filter had ruled out.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    Owned<rcCompactHeightfield, rcFreeCompactHeightfield> compact{rcAllocCompactHeightfield()};
    Owned<rcContourSet, rcFreeContourSet> contours{rcAllocContourSet()};
    Owned<rcPolyMesh, rcFreePolyMesh> polys{rcAllocPolyMesh()};
    Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail{rcAllocPolyMeshDetail()};
    // Each step reads what the one before produced, and the chain stops at the first failure. The
    // monotone partition needs no distance field, so none is built; the border is 0 because there
    // is only one tile.
    const bool built = rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact) &&
                       rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact) &&
                       rcBuildRegionsMonotone(&ctx, *compact, 0, cfg.minRegionArea, cfg.mergeRegionArea) &&
                       rcBuildContours(&ctx, *compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) &&
                       rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polys) &&
                       rcBuildPolyMeshDetail(&ctx, *polys, *compact, cfg.detailSampleDist, cfg.detailSampleMaxError,
                                             *detail);
    if (!built || polys->npolys == 0) {
        engine::Log::Warning("navigation: the geometry has no walkable surface");
        return nullptr;
    }
    // Recast leaves the flags at zero, and the filter refuses a polygon without the walk flag.
    for (int i = 0; i < polys->npolys; ++i) {
        if (polys->areas[i] == RC_WALKABLE_AREA) polys->flags[i] = kWalkFlag;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // These three are in metres, unlike the cell counts in `cfg`.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    std::memcpy(params.bmin, polys->bmin, sizeof params.bmin);
    std::memcpy(params.bmax, polys->bmax, sizeof params.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        engine::Log::Warning("navigation: the walking mesh is too large for one tile");
        return nullptr;
    }
    auto detour = std::make_unique<Detour>();
    detour->mesh = dtAllocNavMesh();
    detour->query = dtAllocNavMeshQuery();
    // With DT_TILE_FREE_DATA the mesh owns `data` once init succeeds and frees it along with
    // itself; on failure it is still ours to free.
    if (dtStatusFailed(detour->mesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        engine::Log::Warning("navigation: the walking mesh could not be set up");
        return nullptr;
    }
    // The number of search nodes bounds how far one path search can spread; one that runs out
    // yields a partial path.
    if (dtStatusFailed(detour->query->init(detour->mesh, 2048))) return nullptr;
    detour->filter.setIncludeFlags(kWalkFlag);
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(detour)));
}

std::optional<engine::Vec3> NavMesh::NearestPoint(engine::Vec3 point) const {
    dtPolyRef ref = 0;
    engine::Vec3 nearest;
    // Finding nothing is still a success to Detour, with a zero reference, so both are checked.
    if (dtStatusFailed(detour_->query->findNearestPoly(&point.x, kSearchExtent, &detour_->filter, &ref, &nearest.x)) ||
        !ref) {
        return std::nullopt;
    }
    return nearest;
}

// Snaps both ends to the mesh, finds the corridor of polygons between them, then pulls a straight
// path through it. When `to` cannot be reached the result is not empty: it ends at the closest
// place the corridor gets to, so a caller who needs to arrive must compare the last corner.
std::vector<engine::Vec3> NavMesh::FindPath(engine::Vec3 from, engine::Vec3 to) const {
    dtPolyRef start = 0, end = 0;
    engine::Vec3 a, b;
    const dtNavMeshQuery& q = *detour_->query;
    if (dtStatusFailed(q.findNearestPoly(&from.x, kSearchExtent, &detour_->filter, &start, &a.x)) || !start) return {};
    if (dtStatusFailed(q.findNearestPoly(&to.x, kSearchExtent, &detour_->filter, &end, &b.x)) || !end) return {};
    dtPolyRef corridor[kMaxPolys];
    int count = 0;
    if (dtStatusFailed(q.findPath(start, end, &a.x, &b.x, &detour_->filter, corridor, &count, kMaxPolys)) || !count) {
        return {};
    }
    // A partial corridor stops short of `to`: walk only as far as it goes.
    if (corridor[count - 1] != end) q.closestPointOnPoly(corridor[count - 1], &b.x, &b.x, nullptr);
    // Detour writes straight into the vector, so it is sized for the most corners first and cut to
    // the real count afterwards.
    std::vector<engine::Vec3> corners(kMaxPolys);
    int cornerCount = 0;
    q.findStraightPath(&a.x, &b.x, corridor, count, &corners[0].x, nullptr, nullptr, &cornerCount, kMaxPolys);
    corners.resize(static_cast<std::size_t>(cornerCount));
    return corners;
}

int NavMesh::polygonCount() const {
    const dtNavMesh& mesh = *detour_->mesh;
    int total = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // Tile slots not in use have no header.
        if (tile && tile->header) total += tile->header->polyCount;
    }
    return total;
}

}  // namespace navigation
