#include "art/ShadowBlob.h"

#include <algorithm>

#include "engine/Scene.h"
#include "engine/scene3d/MeshRenderer.h"
#include "physics/Collision.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"

namespace game {
namespace {

constexpr engine::Color kShadow{0.1f, 0.11f, 0.13f};
constexpr float kLift = 0.04f;  // above the surface, so it never flickers into it

}  // namespace

void ShadowBlob::OnAttached() {
    engine::GameObject& disc = gameObject().scene().CreateObject("Disc", &gameObject());
    auto& mesh = disc.AddComponent<engine::MeshRenderer>();
    mesh.mesh = engine::PrimitiveMesh::Cylinder;
    mesh.color = kShadow;
    disc_ = &disc;
}

void ShadowBlob::LateUpdate() {
    if (!target_ || !target_->activeInHierarchy()) target_ = engine::GameObject::FindWithTag("Player");
    if (!disc_) return;
    if (!target_) {
        disc_->SetActive(false);
        return;
    }
    engine::Transform& vehicle = target_->transform();
    const auto* body = target_->GetComponent<physics::Rigidbody>();
    engine::Vec3 from = vehicle.position();
    auto& world = physics::PhysicsWorld::Get();
    auto hit = world.Raycast(from, {0, -1, 0}, maxHeight);
    // The ray may start in the vehicle's own body: look again from just under it.
    if (hit && body && hit->rigidbody() == body) {
        from = hit->point + engine::Vec3{0, -0.02f, 0};
        hit = world.Raycast(from, {0, -1, 0}, maxHeight);
    }
    if (!hit) {
        disc_->SetActive(false);
        return;
    }
    disc_->SetActive(true);
    const float height = vehicle.position().y - hit->point.y;
    const float size = std::clamp(1.0f - height / 25.0f, 0.45f, 1.0f);
    const engine::Vec3 ahead = vehicle.forward();
    disc_->transform().SetPosition(hit->point + hit->normal * kLift);
    const engine::Vec3 flat{ahead.x, 0, ahead.z};
    if (flat.Length() > 0.1f) disc_->transform().LookAt(disc_->transform().position() + flat);
    disc_->transform().SetLocalScale({width * size, 0.01f, length * size});
}

}  // namespace game
