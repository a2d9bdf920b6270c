/*
 * Turns a drag of the mouse or a finger into two decaying speeds, one swinging `_tempTransform`
 * round the target and one tilting the camera. Start leaves orbiting off, so no drag is read until
 * `_rotateAround` is set. Update then applies the speeds left by the previous frame, reads the
 * pointer, makes new speeds from the distance dragged, halves them and aims at the target. A speed
 * set by a drag is thus halved once before its first use.
 */
#include "gameplay/CameraRotate.h"

#include <algorithm>
#include <cmath>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "tween/CameraFade.h"

namespace game {
namespace {

// Position and rotation take the same turn, so the object keeps its distance from `point` and its
// view of it.
void RotateAround(engine::Transform& t, engine::Vec3 point, engine::Vec3 axis, float degrees) {
    const engine::Quat turn = engine::Quat::AngleAxis(degrees, axis);
    t.SetPosition(point + turn * (t.position() - point));
    t.SetRotation(turn * t.rotation());
}

// The orbit follows the mouse while its button is in use, else the first finger on the screen.
struct OrbitPointer {
    bool down = false, up = false, touching = false;
    engine::Vec2 position;
};

OrbitPointer ReadOrbitPointer() {
    OrbitPointer p;
    p.down = engine::Input::GetMouseButtonDown(0);
    p.up = engine::Input::GetMouseButtonUp(0);
    p.touching = engine::Input::GetMouseButton(0) || p.down || p.up;
    p.position = engine::Input::mousePosition();
    const auto& touches = engine::Input::touches();
    if (!p.touching && !touches.empty()) {
        const engine::InputState::Touch& finger = touches.front();
        p = {(finger.phase & engine::InputState::kDown) != 0, (finger.phase & engine::InputState::kUp) != 0, true,
             finger.position};
    }
    return p;
}

// Flips y to count up from the bottom: on a screen 1080 high, y 200 becomes 880.
engine::Vec3 PointerPosition() {
    const engine::Vec2 p = ReadOrbitPointer().position;
    return {p.x, static_cast<float>(engine::Screen::height()) - p.y, 0};
}

}  // namespace

const engine::MethodTable& CameraRotate::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("SetCameraDistance", &CameraRotate::SetCameraDistance),
        engine::Method("MoveTheCamera", &CameraRotate::MoveTheCamera),
        engine::Method("SetPlayer", &CameraRotate::SetPlayer),
    }};
    return table;
}

void CameraRotate::Start() {
    Invoke("SetPlayer", 2);
    mee = this;
    touchLeftLimit = 0;
    touchRightLimit = static_cast<float>(engine::Screen::width());
    _rotateAround = false;
    tween::CameraFade::From(gameObject(), 0.5f, tween::Args().Time(1));
}

void CameraRotate::SetCameraDistance() {
    if (!target) return;
    const engine::Vec3 at = target->transform().position();
    transform().SetPosition(at + engine::Vec3{0, 10, -startCameraDis});
    transform().LookAt(at);
}

// Adds to the speed, not the angle: at a steady 60 frames per second the halving swing sums to
// about -60 - 30 - 15..., or -120 degrees.
void CameraRotate::MoveTheCamera() { xOffset -= 180; }

void CameraRotate::SetPlayer() {}

// Without the fold, a slight upward look stored as 350 would be clamped in Update to 50 instead of
// 0.
float CameraRotate::Pitch() const {
    const float x = transform().localEulerAngles().x;
    return x > 180 ? x - 360 : x;
}

void CameraRotate::Update() {
    const float dt = engine::Time::deltaTime();
    engine::Vec3 euler = transform().localEulerAngles();
    euler.x = std::clamp(Pitch(), 0.0f, 50.0f);
    transform().SetLocalEulerAngles(euler);

    if (_rotateAround && target) {
        const engine::Vec3 around = target->transform().position();
        if (_tempTransform) RotateAround(_tempTransform->transform(), around, engine::Vec3::Up(), xOffset * 20 * dt);
        const float pitch = Pitch();
        // Each direction has its own limit, so a camera past one end can still tilt back.
        if ((yOffset1 < 0 && pitch < 25) || (yOffset1 > 0 && pitch > 15)) {
            RotateAround(transform(), around, transform().right(), yOffset1 * -20 * dt);
        }
        ReadPointer();
    }
    if (isSingleTouchEnabled) {
        const engine::Vec3 pointer = PointerPosition();
        xDiff = pointer.x - initialPos.x;
        if (xDiff != 0) tempXDiff = xDiff;
        yDiff = pointer.y - initialPos.y;
        initialPos = pointer;
        // A 10 pixel drag gives 20, halved to 10 below, so the next frame swings at 200 degrees
        // per second. A still finger leaves the speed to decay.
        if (std::abs(xDiff) > 0.01f) xOffset = xDiff * response;
        if (std::abs(yDiff) > 0.01f) yOffset1 = yDiff * response;
        yOffset1 = std::clamp(yOffset1, -10.0f, 10.0f);
    }
    yOffset1 *= 0.5f;
    xOffset *= 0.5f;
    if (target) transform().LookAt(target->transform().position());
}

void CameraRotate::ReadPointer() {
    const OrbitPointer pointer = ReadOrbitPointer();
    const float x = pointer.position.x;
    if (!pointer.touching || x <= touchLeftLimit || x >= touchRightLimit) {
        isSingleTouchEnabled = false;
        return;
    }
    // Only a fresh press starts a drag; one that crossed a limit stays ended. Taking the start
    // position here makes the first difference zero, so the view does not jump.
    if (pointer.down) {
        initialPos = PointerPosition();
        isSingleTouchEnabled = true;
    } else if (pointer.up && isSingleTouchEnabled) {
        isSingleTouchEnabled = false;
    }
}

}  // namespace game
