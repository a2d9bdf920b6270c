/*
 * Places the level camera each frame in LateUpdate: ApplyFraming moves `offset` towards the
 * framing chosen by the flags, WorldOffset turns that or a fixed view offset into world space, and
 * the camera glides there and looks at the target. Triggers and buttons only change flags and
 * `view`; the movement itself happens here. The last usable heading is kept between frames.
 */
#include "gameplay/CameraFollow.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "gameplay/PlayerTag.h"

namespace game {
namespace {

// At dt 0.02 the step is 0.089, so 3.4 goes to 3.489 and then stops at 3.5.
float UpTo(float value, float limit, float dt) { return std::min(value + CameraFollow::kFramingSpeed * dt, limit); }

// Views 2 to 4 in the heading frame: beside the rider on the left and the right, and ahead
// looking back at the rider.
constexpr engine::Vec3 kViewOffsets[CameraFollow::kViewCount - 1] = {{-8, 2, 0}, {8, 2, 0}, {0, 2.5f, 8.2f}};

}  // namespace

const engine::MethodTable& CameraFollow::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("SetCameraToReadyToGo", &CameraFollow::SetCameraToReadyToGo),
        engine::Method("SetCameraToOriginalOffset", &CameraFollow::SetCameraToOriginalOffset),
    }};
    return table;
}

void CameraFollow::Start() {
    instance = this;
    target = engine::GameObject::FindWithTag(kPlayerTag);
    changeOffsetToCameraReadyToGo = true;
}

// Steps 1, 2, 3, 4 and back to 1; a value above the last view also returns to 1.
void CameraFollow::NextView() { view = view >= kViewCount ? 1 : view + 1; }

void CameraFollow::FirstView() { view = 1; }

void CameraFollow::SetCameraToReadyToGo() {
    isGameStart = false;
    changeOffsetToCameraReadyToGo = true;
}

void CameraFollow::SetCameraToOriginalOffset() {
    // ApplyFraming tests this flag before ChangeOffsetBackToNormal, so the return to normal can't
    // act until it is cleared.
    changeoffsetAtEndOfRampTrigger = false;
    ChangeOffsetBackToNormal = true;
}

void CameraFollow::ApplyFraming(float dt) {
    if (isGameStart) {
        offset.y = UpTo(offset.y, 3.5f, dt);
        offset.z = UpTo(offset.z, -4.5f, dt);
    } else if (changeoffsetAtStartRampTrigger) {
        offset.y = UpTo(offset.y, 12, dt);
        offset.z = UpTo(offset.z, -3, dt);
    } else if (changeoffsetAtEndOfRampTrigger) {
        // From 0 the minimum picks -2 at once; after that the subtraction wins, reaching about -15
        // after 3 seconds.
        offset.x = std::min(offset.x - kFramingSpeed * dt, -2.0f);
        offset.y = UpTo(offset.y, 3, dt);
        offset.z = UpTo(offset.z, -3, dt);
        Invoke("SetCameraToOriginalOffset", 3);
    } else if (ChangeOffsetBackToNormal) {
        offset.x = UpTo(offset.x, 0, dt);
        offset.y = UpTo(offset.y, 4.5f, dt);
        offset.z = UpTo(offset.z, -8.8f, dt);
    } else if (changeOffsetToCameraReadyToGo) {
        offset.y = UpTo(offset.y, 4.5f, dt);
        offset.z = UpTo(offset.z, -8.8f, dt);
    }
}

engine::Vec3 CameraFollow::WorldOffset() const {
    // A view outside 2 to 4 falls back to the framed offset, which keeps the index `view - 2`
    // within 0 to 2.
    const bool framed = view <= 1 || view > kViewCount;
    const engine::Vec3 local = framed ? offset : kViewOffsets[view - 2];
    if (!offsetInHeadingFrame) return local;
    // The heading turned a quarter to the right on the ground: heading +z gives right +x.
    const engine::Vec3 right{heading_.z, 0, -heading_.x};
    return right * local.x + engine::Vec3::Up() * local.y + heading_ * local.z;
}

void CameraFollow::LateUpdate() {
    ApplyFraming(engine::Time::deltaTime());
    if (!target) return;
    engine::Transform& followed = target->transform();
    const engine::Vec3 forward = followed.forward();
    const engine::Vec3 flat{forward.x, 0, forward.z};
    // Nose up or down in the air: keep the last heading rather than spin round the rider.
    if (flat.Length() > 0.2f) heading_ = flat.Normalized();
    if (!holdPosition) {
        const engine::Vec3 desired = followed.position() + WorldOffset();
        // At 0.125 a gap of 8 metres shrinks to 7, then 6.125, so the camera eases in.
        transform().SetPosition(engine::Vec3::Lerp(transform().position(), desired, smoothSpeed));
    }
    // Aimed after the move, so the view is taken from the new position, and also while the
    // position is held.
    transform().LookAt(followed.position());
}

}  // namespace game
