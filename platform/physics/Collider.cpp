/*
 * Ties a collider to the PhysicsWorld through its life: OnEnable fetches the world and adds the
 * collider, OnDisable removes it, and OnDestroy or the destructor makes the world forget it. The
 * setters store a value and go through ShapeChanged, which does nothing while no world is stored,
 * so values set before the first enable simply wait for it.
 */
#include "physics/Collider.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "physics/BulletConvert.h"
#include "physics/PhysicsEntries.h"
#include "physics/PhysicsWorld.h"

namespace physics {

Collider::~Collider() {
    if (entry_ && world_) world_->Forget(*this);
}

void Collider::SetTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider::SetLayer(int layer) {
    // LayerBit shifts a 32-bit one by this number, so a value outside 0 to 31 would be undefined
    // behaviour.
    if (layer < 0 || layer >= kLayerCount) {
        engine::Log::Error("Collider '", gameObject().name(), "': no layer ", layer, " (layers are 0 to 31)");
        return;
    }
    if (layer == layer_) return;
    layer_ = layer;
    ShapeChanged();
}

void Collider::SetCenter(engine::Vec3 center) {
    if (!detail::Finite(center)) {
        engine::Log::Error("Collider '", gameObject().name(), "': ignored a centre that is not a number");
        return;
    }
    center_ = center;
    ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
    if (entry_ && entry_->body) return entry_->body->rigidbody;
    return nullptr;
}

bool Collider::CompareTag(std::string_view tag) const { return gameObject().CompareTag(tag); }

bool Collider::inSimulation() const { return entry_ && entry_->live; }

void Collider::OnEnable() {
    world_ = &PhysicsWorld::Get();
    world_->Add(*this);
}

void Collider::OnDisable() {
    if (world_) world_->Remove(*this);
}

void Collider::OnDestroy() {
    if (world_) world_->Forget(*this);
}

void Collider::InitCenter(engine::Vec3 center) {
    // A refused centre leaves the default one in place.
    if (detail::Finite(center)) {
        center_ = center;
    } else {
        engine::Log::Error("Collider: ignored a centre that is not a number");
    }
}

void Collider::ShapeChanged() {
    if (world_) world_->Changed(*this);
}

}  // namespace physics
