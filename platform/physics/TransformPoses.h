// Moving poses between transforms and bodies: a body sits at its object's pose shifted by the
// centre of mass.
#pragma once

#include <cmath>

#include "engine/Transform.h"
#include "physics/BulletConvert.h"

namespace physics::detail {

inline engine::Vec3 Abs(engine::Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

inline Pose ObjectPose(const engine::Transform& t) { return {t.position(), t.rotation()}; }

inline void ApplyPose(engine::Transform& t, const Pose& p) {
    t.SetRotation(p.rotation);
    t.SetPosition(p.position);
}

inline Pose WithOffset(const Pose& object, engine::Vec3 offset) {
    return {object.position + object.rotation * offset, object.rotation};
}

// `pose` moved along with a frame that goes from `from` to `to`.
inline Pose Carry(const Pose& pose, const Pose& from, const Pose& to) {
    const engine::Quat back = from.rotation.Inverse();
    const engine::Vec3 offset = back * (pose.position - from.position);
    return {to.position + to.rotation * offset, to.rotation * (back * pose.rotation)};
}

inline Pose WithoutOffset(const Pose& body, engine::Vec3 offset) {
    return {body.position - body.rotation * offset, body.rotation};
}

}  // namespace physics::detail
