/*
 * Gathers box and mesh colliders into one triangle list in world space. CollectStaticGeometry
 * picks the colliders, and AddBox and AddMesh append their triangles, each taking the current
 * vertex count as the base for its indices.
 */
#include "navigation/StaticGeometry.h"

#include "engine/scene3d/MeshRenderer.h"
#include "physics/BoxCollider.h"
#include "physics/MeshCollider.h"
#include "physics/PrimitiveTriangles.h"
#include "physics/Rigidbody.h"

namespace navigation {
namespace {

using engine::Vec3;

// Vertices are not shared between triangles: with 6 already there, the new indices are 6, 7 and 8.
void AddTriangle(TriangleSoup& soup, Vec3 a, Vec3 b, Vec3 c) {
    const int base = static_cast<int>(soup.vertices.size());
    soup.vertices.insert(soup.vertices.end(), {a, b, c});
    soup.indices.insert(soup.indices.end(), {base, base + 1, base + 2});
}

void AddBox(TriangleSoup& soup, const physics::BoxCollider& box) {
    const engine::Transform& t = box.transform();
    const Vec3 half = box.size() * 0.5f;
    const Vec3 c = box.center();
    Vec3 corner[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of `i` choose the sides: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 is +x,
        // -y, +z, and `kFaces` relies on this numbering.
        corner[i] = t.TransformPoint(c + Vec3{i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z});
    }
    // Each face wound to face outwards, as Recast reads the top ones as floors.
    static constexpr int kFaces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}, {1, 3, 7, 5}, {0, 4, 6, 2}};
    const int base = static_cast<int>(soup.vertices.size());
    soup.vertices.insert(soup.vertices.end(), corner, corner + 8);
    for (const auto& f : kFaces) {
        // Each four-cornered face is split along its first and third corners, which keeps the
        // winding in both halves.
        soup.indices.insert(soup.indices.end(), {base + f[0], base + f[1], base + f[2], base + f[0], base + f[2], base + f[3]});
    }
}

void AddMesh(TriangleSoup& soup, const physics::MeshCollider& mesh) {
    const engine::Transform& t = mesh.transform();
    // Triangles the collider already holds win over those of the renderer; with neither, the mesh
    // adds nothing.
    if (!mesh.triangles().empty()) {
        for (const physics::Triangle& tri : mesh.triangles()) {
            AddTriangle(soup, t.TransformPoint(tri.a), t.TransformPoint(tri.b), t.TransformPoint(tri.c));
        }
        return;
    }
    // Not yet in the simulation: the shape it will take from its renderer.
    if (const auto* renderer = mesh.gameObject().GetComponent<engine::MeshRenderer>()) {
        for (const physics::Triangle& tri : physics::PrimitiveTriangles(renderer->mesh)) {
            AddTriangle(soup, t.TransformPoint(tri.a), t.TransformPoint(tri.b), t.TransformPoint(tri.c));
        }
    }
}

// A collider under a Rigidbody may move, and a trigger does not block, so neither belongs in a
// mesh built once.
bool Static(const physics::Collider& collider) {
    return !collider.isTrigger() && !collider.gameObject().GetComponentInParent<physics::Rigidbody>();
}

}  // namespace

TriangleSoup CollectStaticGeometry(engine::GameObject& root) {
    TriangleSoup soup;
    for (auto* box : root.GetComponentsInChildren<physics::BoxCollider>(true)) {
        if (Static(*box)) AddBox(soup, *box);
    }
    for (auto* mesh : root.GetComponentsInChildren<physics::MeshCollider>(true)) {
        if (Static(*mesh)) AddMesh(soup, *mesh);
    }
    return soup;
}

}  // namespace navigation
