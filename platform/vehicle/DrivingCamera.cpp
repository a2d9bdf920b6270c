#include "vehicle/DrivingCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/scene3d/Camera.h"
#include "vehicle/VehicleController.h"

namespace vehicle {
namespace {

using engine::Vec3;

constexpr const char* kPlayerTag = "Player";
// A vehicle pointing nearly straight up or down (the top of a loop, a nose-first landing) has
// no heading to speak of; the last one is kept until it levels out again.
constexpr float kMinFlatHeading = 0.3f;
constexpr float kVelocitySmoothing = 0.1f;  // seconds; a bump in one frame does not jerk the aim
constexpr float kFieldOfViewSmoothing = 0.3f;
constexpr float kOnBoardLookDistance = 10;

Vec3 ClampLength(Vec3 v, float maxLength) {
    const float length = v.Length();
    return length > maxLength && length > 0 ? v * (maxLength / length) : v;
}

float Approach(float from, float to, float smoothTime, float dt) {
    return smoothTime > 0 ? engine::Lerp(from, to, 1 - std::exp(-dt / smoothTime)) : to;
}

}  // namespace

std::array<CameraFraming, DrivingCamera::kModeCount> DrivingCamera::DefaultFramings() {
    std::array<CameraFraming, kModeCount> f{};
    // Chasing at a steady speed v, each view trails by v x smoothTime beyond its place (about
    // 1.7 m at 14 m/s behind the bike): enough pull-back to feel the speed.
    f[static_cast<std::size_t>(Mode::Chase)] = {{0, 2.2f, -5.5f}, 1.0f, 0.35f, 0.12f, 60, false};
    f[static_cast<std::size_t>(Mode::FarChase)] = {{0, 4.5f, -11}, 1.2f, 0.5f, 0.2f, 55, false};
    // The rider's eyes, looking a little down so the front of the bike is in view.
    f[static_cast<std::size_t>(Mode::FirstPerson)] = {{0, 1.45f, 0.25f}, -1.5f, 0, 0, 70, true};
    f[static_cast<std::size_t>(Mode::Side)] = {{6, 1.5f, 0.5f}, 0.8f, 0.3f, 0.25f, 50, false};
    f[static_cast<std::size_t>(Mode::Overhead)] = {{0, 16, -7}, 0, 0.4f, 0.3f, 50, false};
    return f;
}

void DrivingCamera::SetMode(Mode mode) {
    if (mode == mode_) return;
    // Gliding into or out of the rider's head would pass through the vehicle: cut instead.
    const bool cut = framing().onBoard || framings[static_cast<std::size_t>(mode)].onBoard;
    mode_ = mode;
    if (cut && placed_) Snap();
}

void DrivingCamera::NextMode() { SetMode(static_cast<Mode>((static_cast<int>(mode_) + 1) % kModeCount)); }

void DrivingCamera::NormalMode() { SetMode(Mode::Chase); }

void DrivingCamera::SetTarget(engine::GameObject* vehicle) {
    target_ = vehicle;
    detached_ = false;
    placed_ = false;
    Snap();
}

void DrivingCamera::Retarget() {
    if (!target_) target_ = engine::GameObject::FindWithTag(kPlayerTag);
    detached_ = false;
    placed_ = false;
    Snap();
}

void DrivingCamera::Detach() { detached_ = true; }

void DrivingCamera::OnEnable() {
    // Switched on after a while off (the game swapping cameras), it starts behind the vehicle
    // where it is now rather than gliding there from where it was left. A vehicle that
    // spawned while it was off is found by its tag.
    placed_ = false;
    if (!target_) target_ = engine::GameObject::FindWithTag(kPlayerTag);
    spawnSubscription_ = PlayerSpawned::Subscribe([this](VehicleController& vehicle) {
        if (!vehicle.isAI && vehicle.gameObject().CompareTag(kPlayerTag)) SetTarget(&vehicle.gameObject());
    });
}

void DrivingCamera::OnDisable() {
    PlayerSpawned::Unsubscribe(spawnSubscription_);
    spawnSubscription_ = 0;
}

DrivingCamera::~DrivingCamera() {
    if (spawnSubscription_) PlayerSpawned::Unsubscribe(spawnSubscription_);
}

void DrivingCamera::Start() {
    if (!target_) target_ = engine::GameObject::FindWithTag(kPlayerTag);
}

void DrivingCamera::LateUpdate() {
    engine::GameObject* vehicle = target_.get();
    if (detached_ || !vehicle || !vehicle->activeInHierarchy()) return;
    if (!placed_) {
        Snap();
        return;
    }
    const float dt = engine::Time::deltaTime();
    if (dt <= 0) return;  // paused: the view holds with the game
    const Vec3 position = vehicle->transform().position();
    velocity_ = Vec3::Lerp(velocity_, (position - lastTargetPosition_) * (1 / dt), 1 - std::exp(-dt / kVelocitySmoothing));
    lastTargetPosition_ = position;

    Vec3 eye, look;
    Desired(eye, look);
    const CameraFraming& f = framing();
    eye_.Step(eye, f.smoothTime, dt);
    look_.Step(look, f.smoothTime * 0.5f, dt);
    const Vec3 lifted = AboveGround(eye_.value, position.y);
    if (lifted.y != eye_.value.y) {
        eye_.value = lifted;
        eye_.velocity.y = std::max(eye_.velocity.y, 0.0f);
    }
    if (auto* camera = GetComponent<engine::Camera>()) {
        camera->fieldOfView = Approach(camera->fieldOfView, f.fieldOfView, kFieldOfViewSmoothing, dt);
    }
    Apply();
}

void DrivingCamera::Desired(Vec3& eye, Vec3& look) {
    const engine::Transform& t = target_->transform();
    const Vec3 position = t.position();
    const Vec3 forward = t.forward();
    const CameraFraming& f = framing();
    if (f.onBoard) {
        eye = position + t.rotation() * f.eye;
        look = eye + forward * kOnBoardLookDistance + t.up() * f.lookHeight;
        return;
    }
    const Vec3 flat{forward.x, 0, forward.z};
    if (flat.Length() >= kMinFlatHeading) heading_ = flat.Normalized();
    const Vec3 right = Vec3::Cross(Vec3::Up(), heading_);
    eye = position + right * f.eye.x + Vec3::Up() * f.eye.y + heading_ * f.eye.z;
    look = position + Vec3::Up() * f.lookHeight + ClampLength(velocity_ * f.lookAhead, maxLookAhead);
}

Vec3 DrivingCamera::AboveGround(Vec3 point, float referenceHeight) const {
    std::optional<float> ground = groundHeight;
    // Cast from above the vehicle's height, so a ramp under the camera counts but a bridge over
    // the vehicle does not.
    if (groundProbe) ground = groundProbe({point.x, std::max(point.y, referenceHeight) + 1, point.z});
    if (ground && point.y < *ground + groundClearance) point.y = *ground + groundClearance;
    return point;
}

void DrivingCamera::Snap() {
    engine::GameObject* vehicle = target_.get();
    if (!vehicle || !vehicle->activeInHierarchy()) return;
    lastTargetPosition_ = vehicle->transform().position();
    velocity_ = {};
    Vec3 eye, look;
    Desired(eye, look);
    eye_.Snap(AboveGround(eye, lastTargetPosition_.y));
    look_.Snap(look);
    if (auto* camera = GetComponent<engine::Camera>()) camera->fieldOfView = framing().fieldOfView;
    placed_ = true;
    Apply();
}

void DrivingCamera::Apply() {
    transform().SetPosition(eye_.value);
    transform().LookAt(look_.value);
}

const engine::MethodTable& DrivingCamera::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("NextMode", &DrivingCamera::NextMode),
        engine::Method("NormalMode", &DrivingCamera::NormalMode),
        engine::Method("Retarget", &DrivingCamera::Retarget),
        engine::Method("Detach", &DrivingCamera::Detach),
    }};
    return table;
}

}  // namespace vehicle
