/*
 * Builds, combines and applies rotations held as quaternions, and turns them back into Euler
 * angles. Euler multiplies three AngleAxis results, and EulerAngles undoes exactly that order, so
 * the two must change together.
 */
#include "engine/Math.h"

namespace engine {

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    // A quaternion holds half the angle: 90 degrees about Y gives sin 45 = cos 45 = 0.7071, so (0,
    // 0.7071, 0, 0.7071).
    float half = degrees * kDegToRad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
    // Z first, then X, then Y (applied to the vector in that order).
    return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    Vec3 q{x, y, z};
    // Short form of q * v * inverse(q) with two cross products; it holds only for a quaternion of
    // unit length.
    Vec3 t = Vec3::Cross(q, v) * 2.0f;
    return v + t * w + Vec3::Cross(q, t);
}

Vec3 Quat::EulerAngles() const {
    auto wrap = [](float deg) {
        float r = std::fmod(deg, 360.0f);
        if (r < 0) r += 360.0f;
        // Rounding can turn a zero angle into -0.0001, which wraps to 359.9999; this reports it as
        // 0.
        if (r >= 359.9995f) r = 0;
        return r;
    };
    // Inverse of Y * X * Z.
    float sinX = 2.0f * (w * x - y * z);
    float ex, ey, ez;
    // With X at 90 degrees up or down, Y and Z turn about the same axis and can't be told apart.
    // The whole turn goes to Y: Euler(90, 30, 10) reads back as about (90, 20, 0).
    if (std::fabs(sinX) >= 0.99999f) {
        ex = std::copysign(90.0f, sinX);
        ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * kRadToDeg;
        ez = 0;
    } else {
        ex = std::asin(sinX) * kRadToDeg;
        ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * kRadToDeg;
        ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * kRadToDeg;
    }
    return {wrap(ex), wrap(ey), wrap(ez)};
}

}  // namespace engine
