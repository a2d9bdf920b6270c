/*
 * Builds the matrices that take a mesh from its own space to the screen, and the one for its
 * normals. Translation sits in the last column, so vectors are columns and the right-hand factor
 * of a product applies first: projection * view * model. Results start from a default Mat4, and
 * the builders set just the elements they need.
 */
#include "render/Mat4.h"

#include <cmath>

namespace render {

using engine::Quat;
using engine::Vec3;

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += at(row, k) * o.at(k, col);
            r.at(row, col) = sum;
        }
    }
    return r;
}

// Each element of inv is a signed 3 by 3 minor, already transposed, so dividing by the determinant
// completes the inverse. The formula holds for row or column storage alike.
Mat4 Mat4::Inverted() const {
    float inv[16];
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] + m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] - m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] + m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] - m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] - m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] + m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] - m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] + m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] + m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] - m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] + m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] - m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] - m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] + m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] - m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
    const float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    Mat4 r;
    // A matrix that cannot be inverted gives all zeros instead of infinities; callers get no other
    // sign of it.
    const float s = det != 0 ? 1.0f / det : 0.0f;
    for (int i = 0; i < 16; ++i) r.m[i] = inv[i] * s;
    return r;
}

// Each column is where a scaled axis ends up after rotation, which amounts to scaling first, then
// rotating, then moving. The bottom row is left as constructed.
Mat4 Mat4::TRS(Vec3 position, Quat rotation, Vec3 scale) {
    const Vec3 x = rotation * Vec3{scale.x, 0, 0};
    const Vec3 y = rotation * Vec3{0, scale.y, 0};
    const Vec3 z = rotation * Vec3{0, 0, scale.z};
    Mat4 r;
    r.at(0, 0) = x.x; r.at(1, 0) = x.y; r.at(2, 0) = x.z;
    r.at(0, 1) = y.x; r.at(1, 1) = y.y; r.at(2, 1) = y.z;
    r.at(0, 2) = z.x; r.at(1, 2) = z.y; r.at(2, 2) = z.z;
    r.at(0, 3) = position.x; r.at(1, 3) = position.y; r.at(2, 3) = position.z;
    return r;
}

// The inverse of a rotation and a move, built directly without Inverted. The last column is the
// camera's position measured along each axis and negated, so the camera itself maps to the origin
// and a point 3 units ahead of it gets z = -3.
Mat4 Mat4::View(Vec3 position, Quat rotation) {
    // Rows of the inverse rotation are the camera's axes; z is negated for OpenGL's eye space.
    const Vec3 right = rotation * Vec3::Right();
    const Vec3 up = rotation * Vec3::Up();
    const Vec3 back = -(rotation * Vec3::Forward());
    Mat4 r;
    const Vec3 axes[3] = {right, up, back};
    for (int row = 0; row < 3; ++row) {
        r.at(row, 0) = axes[row].x;
        r.at(row, 1) = axes[row].y;
        r.at(row, 2) = axes[row].z;
        r.at(row, 3) = -Vec3::Dot(axes[row], position);
    }
    return r;
}

// Maps the near plane to depth -1 and the far plane to 1 after the division by w. With planes at 1
// and 3 the depth terms are -2 and -3: z = -1 gives -1 / 1, z = -3 gives 3 / 3. The aspect must
// not be zero, nor the planes equal.
Mat4 Mat4::Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    const float f = 1.0f / std::tan(fovYDegrees * engine::kDegToRad * 0.5f);
    Mat4 r;
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    r.at(2, 2) = (farPlane + nearPlane) / (nearPlane - farPlane);
    r.at(2, 3) = 2 * farPlane * nearPlane / (nearPlane - farPlane);
    // Makes w the distance in front of the camera, which is what shrinks far things.
    r.at(3, 2) = -1;
    r.at(3, 3) = 0;
    return r;
}

// Normals need the inverse transpose to stay perpendicular under uneven scale: a scale of (2, 1,
// 1) has cofactors 1, 2, 2 and determinant 2, giving (0.5, 1, 1). The results are not of unit
// length in general.
void NormalMatrix(const Mat4& model, float out[9]) {
    const float a = model.at(0, 0), b = model.at(0, 1), c = model.at(0, 2);
    const float d = model.at(1, 0), e = model.at(1, 1), f = model.at(1, 2);
    const float g = model.at(2, 0), h = model.at(2, 1), i = model.at(2, 2);
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // A model flattened along an axis has no inverse, so its normals become zero. Very small
    // scales land here too, since the determinant is their product: 0.00001 on each axis gives
    // about 1e-15.
    if (std::fabs(det) < 1e-12f) {
        for (int k = 0; k < 9; ++k) out[k] = 0;
        return;
    }
    const float s = 1.0f / det;
    // The inverse transpose is the cofactor matrix over the determinant; stored column by column.
    const float cof[3][3] = {{e * i - f * h, -(d * i - f * g), d * h - e * g},
                             {-(b * i - c * h), a * i - c * g, -(a * h - b * g)},
                             {b * f - c * e, -(a * f - c * d), a * e - b * d}};
    for (int col = 0; col < 3; ++col) {
        for (int row = 0; row < 3; ++row) out[col * 3 + row] = cof[row][col] * s;
    }
}

}  // namespace render
