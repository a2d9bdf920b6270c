/*
 * Builds triangle lists for the primitive shapes, centred on the origin, mostly by splitting
 * four-cornered faces with Quad. Corners are ordered so that (b - a) x (c - a) points out of the
 * solid, or upwards for the plane, and new faces must keep that order. Round shapes are made of
 * flat facets from points that Ring places around the y axis.
 */
#include "physics/PrimitiveTriangles.h"

#include <cmath>

namespace physics {
namespace {

using engine::Vec3;

// Steps of 30 degrees, which bring the middle of each flat side in to about 0.483 for a radius of
// 0.5. Keep it a multiple of 4, so that RoundedBody has a ring exactly on the equator.
constexpr int kSegments = 12;
constexpr float kPi = 3.14159265358979f;

// Corners go around the edge in order. Both triangles share the diagonal from a to c and face the
// same way.
void Quad(std::vector<Triangle>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    out.push_back({a, b, c});
    out.push_back({a, c, d});
}

void Box(std::vector<Triangle>& out) {
    const float h = 0.5f;
    const Vec3 p[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                       {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    Quad(out, p[0], p[3], p[2], p[1]);  // -z
    Quad(out, p[4], p[5], p[6], p[7]);  // +z
    Quad(out, p[0], p[4], p[7], p[3]);  // -x
    Quad(out, p[1], p[2], p[6], p[5]);  // +x
    Quad(out, p[3], p[7], p[6], p[2]);  // +y
    Quad(out, p[0], p[1], p[5], p[4]);  // -y
}

// Rises towards +z, from y = -0.5 at the front edge to 0.5 at the back, which is 45 degrees before
// scaling.
void Ramp(std::vector<Triangle>& out) {
    const float h = 0.5f;
    const Vec3 lowL{-h, -h, -h}, lowR{h, -h, -h}, backL{-h, -h, h}, backR{h, -h, h}, topL{-h, h, h}, topR{h, h, h};
    Quad(out, lowL, topL, topR, lowR);     // the slope
    Quad(out, lowL, lowR, backR, backL);   // floor
    Quad(out, backL, backR, topR, topL);   // back wall
    out.push_back({lowL, backL, topL});    // sides
    out.push_back({lowR, topR, backR});
}

Vec3 Ring(float angle, float radius, float y) { return {radius * std::cos(angle), y, radius * std::sin(angle)}; }

void Cylinder(std::vector<Triangle>& out) {
    for (int i = 0; i < kSegments; ++i) {
        // The product is already a float before the division, so the angle is not cut to whole
        // numbers.
        const float a0 = 2 * kPi * i / kSegments, a1 = 2 * kPi * (i + 1) / kSegments;
        const Vec3 b0 = Ring(a0, 0.5f, -0.5f), b1 = Ring(a1, 0.5f, -0.5f);
        const Vec3 t0 = Ring(a0, 0.5f, 0.5f), t1 = Ring(a1, 0.5f, 0.5f);
        Quad(out, b0, t0, t1, b1);
        out.push_back({{0, 0.5f, 0}, t1, t0});
        out.push_back({{0, -0.5f, 0}, b0, b1});
    }
}

// A sphere of `radius` whose upper half is lifted by `lift` and lower half lowered by it.
void RoundedBody(std::vector<Triangle>& out, float radius, float lift) {
    const int rings = kSegments / 2;
    // Ring 0 is the top pole, ring 3 the equator and ring 6 the bottom pole. For the capsule the
    // poles lie at 0.5 + 0.5 = 1 and at -1, so it is 2 tall.
    auto at = [&](int ring, int seg) {
        const float polar = kPi * ring / rings;
        const float y = radius * std::cos(polar);
        Vec3 p = Ring(2 * kPi * seg / kSegments, radius * std::sin(polar), y);
        p.y += ring <= rings / 2 ? lift : -lift;
        return p;
    };
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < kSegments; ++s) Quad(out, at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s));
    }
    if (lift > 0) {
        for (int s = 0; s < kSegments; ++s) {
            const Vec3 top0 = at(rings / 2, s), top1 = at(rings / 2, s + 1);
            Quad(out, top0, top1, {top1.x, -top1.y, top1.z}, {top0.x, -top0.y, top0.z});
        }
    }
}

}  // namespace

// A mesh kind without a case here gives an empty list.
std::vector<Triangle> PrimitiveTriangles(engine::PrimitiveMesh mesh) {
    std::vector<Triangle> out;
    switch (mesh) {
        case engine::PrimitiveMesh::Box: Box(out); break;
        case engine::PrimitiveMesh::Ramp: Ramp(out); break;
        case engine::PrimitiveMesh::Cylinder: Cylinder(out); break;
        case engine::PrimitiveMesh::Sphere: RoundedBody(out, 0.5f, 0); break;
        case engine::PrimitiveMesh::Capsule: RoundedBody(out, 0.5f, 0.5f); break;
        case engine::PrimitiveMesh::Plane:
            Quad(out, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
            break;
    }
    return out;
}

}  // namespace physics
