/*
 * Gathers triangles in the object's local space and turns them into a Bullet mesh shape. They come
 * from the caller, as a list or as indices, or from MeshRenderers by way of AddRenderers. After
 * construction, changes other than the fill in OnEnable go through SetTriangles, which refuses the
 * whole list over one bad corner and otherwise replaces it and calls ShapeChanged.
 */
#include "physics/MeshCollider.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/scene3d/MeshRenderer.h"
#include "physics/PhysicsEntries.h"
#include "physics/PrimitiveTriangles.h"

namespace physics {
namespace {

// Walks down from `object` while `root` stays the same, appending to `out`. Points of the root
// itself are already local and are taken as they are; a descendant's go through world space into
// the root's.
void AddRenderers(const engine::GameObject& root, const engine::GameObject& object, bool includeChildren,
                  std::vector<Triangle>& out) {
    const engine::Transform& rootT = root.transform();
    const engine::Transform& t = object.transform();
    // Into the collider's local space, where the shape is built.
    auto place = [&](engine::Vec3 p) { return &object == &root ? p : rootT.InverseTransformPoint(t.TransformPoint(p)); };
    for (engine::MeshRenderer* renderer : object.GetComponents<engine::MeshRenderer>()) {
        for (const Triangle& tri : PrimitiveTriangles(renderer->mesh)) out.push_back({place(tri.a), place(tri.b), place(tri.c)});
    }
    if (!includeChildren) return;
    for (engine::Transform* child : t.children()) AddRenderers(root, child->gameObject(), true, out);
}

}  // namespace

namespace {

bool AllFinite(const std::vector<Triangle>& triangles) {
    for (const Triangle& t : triangles) {
        if (!detail::Finite(t.a) || !detail::Finite(t.b) || !detail::Finite(t.c)) return false;
    }
    return true;
}

}  // namespace

MeshCollider::MeshCollider(std::vector<Triangle> triangles) {
    if (!AllFinite(triangles)) {
        engine::Log::Error("MeshCollider: ignored triangles with corners that are not numbers");
        return;
    }
    triangles_ = std::move(triangles);
}

void MeshCollider::SetTriangles(std::vector<Triangle> triangles) {
    if (!AllFinite(triangles)) {
        engine::Log::Error("MeshCollider '", gameObject().name(), "': ignored triangles with corners that are not numbers");
        return;
    }
    triangles_ = std::move(triangles);
    ShapeChanged();
}

void MeshCollider::SetTriangles(const std::vector<engine::Vec3>& vertices, const std::vector<std::uint32_t>& indices) {
    if (indices.size() % 3 != 0) {
        engine::Log::Error("MeshCollider '", gameObject().name(), "': ", indices.size(), " indices do not make whole triangles");
        return;
    }
    std::vector<Triangle> triangles;
    triangles.reserve(indices.size() / 3);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        // The check comes before the vertices are read: with 4 vertices, index 4 is already
        // refused. Returning here drops the triangles gathered so far and leaves the collider as
        // it was.
        if (indices[i] >= vertices.size() || indices[i + 1] >= vertices.size() || indices[i + 2] >= vertices.size()) {
            engine::Log::Error("MeshCollider '", gameObject().name(), "': triangle ", i / 3, " points past the ",
                               vertices.size(), " vertices");
            return;
        }
        triangles.push_back({vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
    }
    SetTriangles(std::move(triangles));
}

void MeshCollider::BuildFromRenderers(bool includeChildren) {
    std::vector<Triangle> triangles;
    // Finding no renderers gives an empty list, which SetTriangles accepts in place of the old
    // triangles.
    AddRenderers(gameObject(), gameObject(), includeChildren, triangles);
    SetTriangles(std::move(triangles));
}

void MeshCollider::OnEnable() {
    // This has to come before Collider::OnEnable, which adds the collider to the world. The
    // triangles are kept, so a later enable reads the renderers again only if the list is empty.
    if (triangles_.empty()) AddRenderers(gameObject(), gameObject(), false, triangles_);
    Collider::OnEnable();
}

detail::ShapeData MeshCollider::BuildShape(engine::Vec3 scale) const {
    if (triangles_.empty()) {
        engine::Log::Warning("MeshCollider '", gameObject().name(), "': no triangles, so it collides with nothing");
        return {std::make_unique<btEmptyShape>(), nullptr};
    }
    // The object's scale is baked into the vertices; a new scale rebuilds the shape.
    auto mesh = std::make_unique<btTriangleMesh>(true, false);
    for (const Triangle& t : triangles_) {
        mesh->addTriangle(detail::ToBt(t.a * scale), detail::ToBt(t.b * scale), detail::ToBt(t.c * scale));
    }
    auto shape = std::make_unique<btBvhTriangleMeshShape>(mesh.get(), true);
    // The shape only points at the mesh's data, so the two are returned together and the mesh must
    // outlive the shape.
    return {std::move(shape), std::move(mesh)};
}

}  // namespace physics
