// A 4x4 matrix in column-major order, as OpenGL reads it, and the few transforms the renderer
// builds: model matrices from transforms, a camera's view and its perspective projection.
//
// World space is the engine's: x right, y up, z forward. The view matrix turns the camera's
// forward (+z) into OpenGL's -z, a mirror, so front faces wind clockwise on screen.
#pragma once

#include "engine/Math.h"

namespace render {

struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int col) { return m[col * 4 + row]; }
    float at(int row, int col) const { return m[col * 4 + row]; }
    Mat4 operator*(const Mat4& o) const;
    Mat4 Inverted() const;  // zeros for a singular matrix

    static Mat4 TRS(engine::Vec3 position, engine::Quat rotation, engine::Vec3 scale);
    // The view of a camera at `position` with `rotation`, looking along its +z.
    static Mat4 View(engine::Vec3 position, engine::Quat rotation);
    // fovY in degrees; depth maps near..far to -1..1.
    static Mat4 Perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
};

// The inverse transpose of a model matrix's upper 3x3, column-major: it carries normals under
// non-uniform scale. A degenerate matrix (zero scale) gives zeros.
void NormalMatrix(const Mat4& model, float out[9]);

}  // namespace render
