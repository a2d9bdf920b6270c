// Conversions between the engine's value types and Bullet's.
#pragma once

#include <LinearMath/btTransform.h>

#include <cmath>

#include "engine/Math.h"

namespace physics::detail {

// Carries vectors, quaternions and poses to Bullet and back component by component, with
// quaternions in x, y, z, w order, and checks them for NaN and infinity.
inline btVector3 ToBt(engine::Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBt(engine::Quat q) { return {q.x, q.y, q.z, q.w}; }
inline engine::Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline engine::Quat FromBt(const btQuaternion& q) { return {q.x(), q.y(), q.z(), q.w()}; }

inline bool Finite(engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Finite(engine::Quat q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

struct Pose {
    engine::Vec3 position;
    engine::Quat rotation;
    bool operator==(const Pose&) const = default;
};

inline btTransform ToBt(const Pose& p) { return btTransform(ToBt(p.rotation), ToBt(p.position)); }
// Bullet keeps the rotation as a matrix, so the quaternion is computed anew: after a round trip it
// can differ by rounding or have the opposite sign for the same rotation.
inline Pose FromBt(const btTransform& t) { return {FromBt(t.getOrigin()), FromBt(t.getRotation())}; }
inline bool Finite(const Pose& p) { return Finite(p.position) && Finite(p.rotation); }

}  // namespace physics::detail
