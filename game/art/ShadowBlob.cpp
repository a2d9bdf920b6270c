#include "art/ShadowBlob.h"

#include <algorithm>
#include <cmath>

#include "engine/Scene.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "physics/Collision.h"
#include "physics/PhysicsWorld.h"
#include "physics/Rigidbody.h"

namespace game {
namespace {

constexpr engine::Color kShadow{0.1f, 0.11f, 0.13f};
constexpr float kLift = 0.04f;  // above the surface, so it never flickers into it

// Where the shadow falls: along the sun's light while the sun stands well above the horizon,
// so the shadow lies where the eye expects it, else straight down.
engine::Vec3 ShadowDirection(const engine::Light* sun) {
    if (!sun) return {0, -1, 0};
    const engine::Vec3 light = sun->transform().forward().Normalized();
    return light.y < -0.5f ? light : engine::Vec3{0, -1, 0};
}

}  // namespace

engine::Quat ShadowBlob::LieOn(engine::Vec3 normal, engine::Vec3 heading) {
    const engine::Vec3 up{0, 1, 0};
    engine::Quat turn = engine::Quat::Euler({0, std::atan2(heading.x, heading.z) * engine::kRadToDeg, 0});
    const engine::Vec3 n = normal.Normalized();
    const engine::Vec3 axis = engine::Vec3::Cross(up, n);
    if (axis.Length() < 1e-4f) return turn;
    const float angle = std::acos(std::clamp(engine::Vec3::Dot(up, n), -1.0f, 1.0f)) * engine::kRadToDeg;
    return engine::Quat::AngleAxis(angle, axis.Normalized()) * turn;
}

void ShadowBlob::OnAttached() {
    engine::GameObject& disc = gameObject().scene().CreateObject("Disc", &gameObject());
    auto& mesh = disc.AddComponent<engine::MeshRenderer>();
    mesh.mesh = engine::PrimitiveMesh::Cylinder;
    mesh.color = kShadow;
    // Where the renderer draws the sun's shadow map, the bike's real shadow replaces the disc.
    mesh.castsShadows = false;
    mesh.shadowStandIn = true;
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
    // The sun is looked up when it is gone or switched off only: finding it walks every object.
    if (!sun_ || !sun_->isActiveAndEnabled()) sun_ = engine::Light::active();
    const engine::Vec3 along = ShadowDirection(sun_.get());
    auto& world = physics::PhysicsWorld::Get();
    auto hit = world.Raycast(from, along, maxHeight);
    // The ray may start in the vehicle's own body: look again from just beyond it.
    if (hit && body && hit->rigidbody() == body) {
        from = hit->point + along * 0.02f;
        hit = world.Raycast(from, along, maxHeight);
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
    // Lying on the surface it falls on, so on a ramp or a bank it neither sinks into the slope
    // nor stands off it.
    const engine::Vec3 flat{ahead.x, 0, ahead.z};
    if (flat.Length() > 0.1f) disc_->transform().SetRotation(LieOn(hit->normal, flat));
    disc_->transform().SetLocalScale({width * size, 0.01f, length * size});
}

}  // namespace game
