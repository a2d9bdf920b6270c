#include "render/SunShadow.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "render/MeshBatch.h"

namespace render {
namespace {

using engine::Vec3;

// How far (m) a receiver's depth is taken towards the sun before it is compared, where the
// faces that cast meet what they stand on.
constexpr float kDepthBiasMetres = 0.03f;

ScreenArea Unite(const ScreenArea& a, const ScreenArea& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Until no two overlap, so no pixel is shaded twice.
void MergeOverlapping(std::vector<ScreenArea>& areas) {
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < areas.size() && !merged; ++j) {
                const ScreenArea& a = areas[i];
                const ScreenArea& b = areas[j];
                if (a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1) {
                    areas[i] = Unite(a, b);
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                }
            }
        }
    }
}

}  // namespace

bool SunShadow::Reaches(Vec3 centre, float radius) const {
    return Covers(centre, radius) && std::fabs(Vec3::Dot(centre, along_) - centreAlong_) <= reach_ + radius;
}

bool SunShadow::Covers(Vec3 centre, float radius) const {
    return std::fabs(Vec3::Dot(centre, right_) - centreRight_) <= half_ + radius &&
           std::fabs(Vec3::Dot(centre, up_) - centreUp_) <= half_ + radius;
}

bool FitSunShadow(Vec3 focus, Vec3 lightDirection, const ShadowSettings& settings, SunShadow& shadow) {
    shadow.on = false;
    shadow.areas.clear();
    const Vec3 along = lightDirection.Normalized();
    if (settings.resolution <= 0 || settings.boxSize <= 0 || settings.casterDistance <= 0 || along.Length() == 0) {
        return false;
    }
    // Across the light: right level where it can be, so the square turns with nothing but the sun.
    Vec3 right = Vec3::Cross(Vec3::Up(), along);
    if (right.Length() < 1e-3f) right = Vec3::Right();
    right = right.Normalized();
    const Vec3 up = Vec3::Cross(along, right);

    const float texel = settings.boxSize / static_cast<float>(settings.resolution);
    // The square moves in whole texels, so each caster lands on the same texels frame after frame.
    const float cx = std::round(Vec3::Dot(focus, right) / texel) * texel;
    const float cy = std::round(Vec3::Dot(focus, up) / texel) * texel;
    const float cz = Vec3::Dot(focus, along);
    const float half = settings.boxSize / 2;
    const float reach = settings.casterDistance;
    const float nearest = cz - reach, depth = 2 * reach;

    Mat4 clip;
    const Vec3 rows[3] = {right * (1 / half), up * (1 / half), along * (2 / depth)};
    const float offsets[3] = {-cx / half, -cy / half, -2 * nearest / depth - 1};
    for (int row = 0; row < 3; ++row) {
        clip.at(row, 0) = rows[row].x;
        clip.at(row, 1) = rows[row].y;
        clip.at(row, 2) = rows[row].z;
        clip.at(row, 3) = offsets[row];
    }
    Mat4 lookup = clip;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) lookup.at(row, col) = 0.5f * clip.at(row, col) + (col == 3 ? 0.5f : 0.0f);
    }
    lookup.at(2, 3) -= kDepthBiasMetres / depth;

    shadow.on = true;
    shadow.resolution = settings.resolution;
    shadow.lightViewProjection = clip;
    shadow.lookup = lookup;
    shadow.toLight = -along;
    shadow.texelMetres = texel;
    shadow.right_ = right;
    shadow.up_ = up;
    shadow.along_ = along;
    shadow.centreRight_ = cx;
    shadow.centreUp_ = cy;
    shadow.centreAlong_ = cz;
    shadow.half_ = half;
    shadow.reach_ = reach;
    return true;
}

void AddShadowArea(SunShadow& shadow, const Mat4& viewProjection, float nearPlane, const ShadowCaster& caster,
                   float floor) {
    const Vec3 along = -shadow.toLight;
    // The corners of the box the primitive fills (the unit cube; a capsule reaches 1 along y),
    // and each carried down the light to the floor, in clip space (x, y, w).
    struct Clip {
        float x, y, w;
    };
    Clip corners[16];
    int count = 0;
    const float tall = caster.mesh == engine::PrimitiveMesh::Capsule ? 1.0f : 0.5f;
    const Mat4& m = caster.model;
    for (int corner = 0; corner < 8; ++corner) {
        const float lx = corner & 1 ? 0.5f : -0.5f, ly = corner & 2 ? tall : -tall, lz = corner & 4 ? 0.5f : -0.5f;
        const Vec3 p{m.at(0, 0) * lx + m.at(0, 1) * ly + m.at(0, 2) * lz + m.at(0, 3),
                     m.at(1, 0) * lx + m.at(1, 1) * ly + m.at(1, 2) * lz + m.at(1, 3),
                     m.at(2, 0) * lx + m.at(2, 1) * ly + m.at(2, 2) * lz + m.at(2, 3)};
        const float length = along.y < -0.05f ? std::max(p.y - floor, 0.0f) / -along.y : 0.0f;
        for (const Vec3& q : {p, p + along * length}) {
            auto row = [&](int r) {
                return viewProjection.at(r, 0) * q.x + viewProjection.at(r, 1) * q.y + viewProjection.at(r, 2) * q.z +
                       viewProjection.at(r, 3);
            };
            corners[count++] = {row(0), row(1), row(3)};
        }
    }
    // Bounds of the corners beyond the near plane (w is the distance along the view), and of
    // where the lines from those to the ones before it cross it: the part the camera can see.
    const float kNear = std::max(nearPlane, 1e-3f);
    ScreenArea area{1, 1, -1, -1};
    auto include = [&](const Clip& c) {
        const float x = c.x / c.w, y = c.y / c.w;
        area = {std::min(area.x0, x), std::min(area.y0, y), std::max(area.x1, x), std::max(area.y1, y)};
    };
    for (const Clip& a : corners) {
        if (a.w < kNear) continue;
        include(a);
        for (const Clip& b : corners) {
            if (b.w >= kNear) continue;
            const float t = (a.w - kNear) / (a.w - b.w);
            include({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, kNear});
        }
    }
    area = {std::max(area.x0, -1.0f), std::max(area.y0, -1.0f), std::min(area.x1, 1.0f), std::min(area.y1, 1.0f)};
    if (area.x0 >= area.x1 || area.y0 >= area.y1) return;  // off screen

    std::vector<ScreenArea>& areas = shadow.areas;
    areas.push_back(area);
    MergeOverlapping(areas);
    while (areas.size() > SunShadow::kMaxShadowAreas) {
        std::size_t bestI = 0, bestJ = 1;
        float bestGrowth = 1e9f;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const float growth = Unite(areas[i], areas[j]).Area() - areas[i].Area() - areas[j].Area();
                if (growth < bestGrowth) {
                    bestGrowth = growth;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        areas[bestI] = Unite(areas[bestI], areas[bestJ]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
        MergeOverlapping(areas);
    }
}

void BuildCasterTriangles(const SunShadow& shadow, const MeshLibrary& meshes, std::vector<float>& triangles) {
    triangles.clear();
    std::vector<Vec3> world;
    for (const ShadowCaster& caster : shadow.casters) {
        const MeshData& data = meshes.Get(caster.mesh, caster.detail).data;
        const float* m = caster.model.m;
        world.resize(data.vertices.size());
        for (std::size_t i = 0; i < data.vertices.size(); ++i) {
            const float* p = data.vertices[i].position;
            world[i] = {m[0] * p[0] + m[4] * p[1] + m[8] * p[2] + m[12], m[1] * p[0] + m[5] * p[1] + m[9] * p[2] + m[13],
                        m[2] * p[0] + m[6] * p[1] + m[10] * p[2] + m[14]};
        }
        // Worked out in world space, where a mirroring model has already turned its winding back.
        const bool mirrored = caster.model.at(0, 0) * (caster.model.at(1, 1) * caster.model.at(2, 2) -
                                                       caster.model.at(2, 1) * caster.model.at(1, 2)) -
                                  caster.model.at(0, 1) * (caster.model.at(1, 0) * caster.model.at(2, 2) -
                                                           caster.model.at(2, 0) * caster.model.at(1, 2)) +
                                  caster.model.at(0, 2) * (caster.model.at(1, 0) * caster.model.at(2, 1) -
                                                           caster.model.at(2, 0) * caster.model.at(1, 1)) <
                              0;
        for (std::size_t t = 0; t + 2 < data.indices.size(); t += 3) {
            const Vec3& a = world[data.indices[t]];
            const Vec3& b = world[data.indices[t + 1]];
            const Vec3& c = world[data.indices[t + 2]];
            const float facing = Vec3::Dot(Vec3::Cross(b - a, c - a), shadow.toLight);
            if (mirrored ? facing < 0 : facing > 0) continue;  // lit: its far side casts instead
            triangles.insert(triangles.end(), {a.x, a.y, a.z, b.x, b.y, b.z, c.x, c.y, c.z});
        }
    }
}

}  // namespace render
