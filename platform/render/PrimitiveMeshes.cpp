#include "render/PrimitiveMeshes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace render {
namespace {

using engine::Vec3;
constexpr float kPi = 3.14159265358979f;

void AddVertex(MeshData& m, Vec3 p, Vec3 n, float u, float v) {
    m.vertices.push_back({{p.x, p.y, p.z}, {n.x, n.y, n.z}, {u, v}});
}

// A flat quad a, b, c, d (in order around its outward face) with one normal.
void AddQuad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const Vec3 n = Vec3::Cross(b - a, c - a).Normalized();
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    AddVertex(m, a, n, 0, 0);
    AddVertex(m, b, n, 1, 0);
    AddVertex(m, c, n, 1, 1);
    AddVertex(m, d, n, 0, 1);
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void AddTriangle(MeshData& m, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 n = Vec3::Cross(b - a, c - a).Normalized();
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    AddVertex(m, a, n, 0, 0);
    AddVertex(m, b, n, 1, 0);
    AddVertex(m, c, n, 0.5f, 1);
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2});
}

MeshData Box() {
    MeshData m;
    const float h = 0.5f;
    AddQuad(m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // back (-z)
    AddQuad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});      // front (+z)
    AddQuad(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h});  // left (-x)
    AddQuad(m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // right (+x)
    AddQuad(m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // top (+y)
    AddQuad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});  // bottom (-y)
    return m;
}

MeshData Ramp() {
    MeshData m;
    const float h = 0.5f;
    AddQuad(m, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h});  // floor
    AddQuad(m, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h});      // high end (+z)
    AddQuad(m, {-h, -h, -h}, {-h, h, h}, {h, h, h}, {h, -h, -h});  // the slope
    AddTriangle(m, {-h, -h, -h}, {-h, -h, h}, {-h, h, h});         // left side
    AddTriangle(m, {h, -h, -h}, {h, h, h}, {h, -h, h});            // right side
    return m;
}

// A ring-by-ring surface of revolution around y: profile(t) gives (radius, height, normal
// radial part, normal y part) for t in 0..1 from bottom to top. At a pole (radius 0) each
// quad is one triangle, as its other half would have no area.
template <typename Profile>
MeshData Revolve(int segments, int rings, Profile profile) {
    MeshData m;
    std::vector<bool> pole;
    for (int r = 0; r <= rings; ++r) {
        const float t = static_cast<float>(r) / static_cast<float>(rings);
        float radius, y, nr, ny;
        profile(t, radius, y, nr, ny);
        pole.push_back(radius < 1e-4f);
        for (int s = 0; s <= segments; ++s) {
            const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const float cx = std::cos(a), cz = std::sin(a);
            AddVertex(m, {radius * cx, y, radius * cz}, Vec3{nr * cx, ny, nr * cz}.Normalized(),
                      static_cast<float>(s) / static_cast<float>(segments), t);
        }
    }
    const auto row = static_cast<std::uint32_t>(segments + 1);
    for (std::uint32_t r = 0; r < static_cast<std::uint32_t>(rings); ++r) {
        for (std::uint32_t s = 0; s + 1 < row; ++s) {
            const std::uint32_t a = r * row + s, b = a + 1, c = a + row, d = c + 1;
            if (!pole[r + 1]) m.indices.insert(m.indices.end(), {a, c, d});
            if (!pole[r]) m.indices.insert(m.indices.end(), {a, d, b});
        }
    }
    return m;
}

// A flat disc's rim, cut into triangles zigzagging across it: two fewer than a fan from the
// centre, and none of them a sliver.
void AddDisc(MeshData& m, int segments, float y, bool facingUp) {
    const auto base = static_cast<std::uint32_t>(m.vertices.size());
    const Vec3 n{0, facingUp ? 1.0f : -1.0f, 0};
    for (int s = 0; s < segments; ++s) {
        const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        AddVertex(m, {0.5f * std::cos(a), y, 0.5f * std::sin(a)}, n, 0.5f + 0.5f * std::cos(a),
                  0.5f + 0.5f * std::sin(a));
    }
    // Rim vertices in the order 0, n-1, 1, n-2, 2, ...; each run of three is a triangle.
    std::vector<std::uint32_t> zigzag;
    for (int low = 0, high = segments - 1; low <= high;) {
        zigzag.push_back(static_cast<std::uint32_t>(low++));
        if (low <= high) zigzag.push_back(static_cast<std::uint32_t>(high--));
    }
    for (std::size_t i = 0; i + 2 < zigzag.size(); ++i) {
        std::uint32_t t[3] = {zigzag[i], zigzag[i + 1], zigzag[i + 2]};
        std::sort(std::begin(t), std::end(t));  // rising angle: faces down
        if (facingUp) std::swap(t[1], t[2]);
        m.indices.insert(m.indices.end(), {base + t[0], base + t[1], base + t[2]});
    }
}

MeshData Cylinder(int segments) {
    MeshData m = Revolve(segments, 1, [](float t, float& radius, float& y, float& nr, float& ny) {
        radius = 0.5f;
        y = t - 0.5f;
        nr = 1;
        ny = 0;
    });
    AddDisc(m, segments, 0.5f, true);
    AddDisc(m, segments, -0.5f, false);
    return m;
}

MeshData Sphere(int segments) {
    return Revolve(segments, segments / 2, [](float t, float& radius, float& y, float& nr, float& ny) {
        const float polar = kPi * (1 - t);  // from the south pole up
        radius = 0.5f * std::sin(polar);
        y = 0.5f * std::cos(polar);
        nr = std::sin(polar);
        ny = std::cos(polar);
    });
}

MeshData Capsule(int segments) {
    // Hemispheres of radius 0.5 centred at y = -0.5 and 0.5; the band between their equator
    // rings is the straight body.
    const int capRings = segments / 4;
    const int rings = 2 * capRings + 1;
    return Revolve(segments, rings, [capRings, rings](float t, float& radius, float& y, float& nr, float& ny) {
        const int ring = static_cast<int>(std::lround(t * rings));
        const bool bottom = ring <= capRings;
        const float a = bottom ? -kPi * 0.5f * static_cast<float>(capRings - ring) / capRings
                               : kPi * 0.5f * static_cast<float>(ring - capRings - 1) / capRings;
        radius = 0.5f * std::cos(a);
        y = (bottom ? -0.5f : 0.5f) + 0.5f * std::sin(a);
        nr = std::cos(a);
        ny = std::sin(a);
    });
}

MeshData Plane() {
    MeshData m;
    AddQuad(m, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
    return m;
}

}  // namespace

int DetailForRadius(float radiusPixels) {
    // A circle of radius r drawn as n segments strays r * (1 - cos(pi / n)) from its outline
    // at the middle of each segment, so each level holds up to the radius where that reaches
    // the budget. Worked out once: this runs for every round shape in every frame.
    static const auto largest = [] {
        std::array<float, kMeshDetailCount> radius{};
        for (int level = 0; level < kMeshDetailCount; ++level) {
            radius[level] = kMaxFacetErrorPixels /
                            (1 - std::cos(kPi / static_cast<float>(kMeshDetailSegments[level])));
        }
        return radius;
    }();
    for (int level = kMeshDetailCount - 1; level > 0; --level) {
        if (radiusPixels <= largest[level]) return level;
    }
    return 0;
}

bool IsRound(engine::PrimitiveMesh mesh) {
    return mesh == engine::PrimitiveMesh::Cylinder || mesh == engine::PrimitiveMesh::Sphere ||
           mesh == engine::PrimitiveMesh::Capsule;
}

MeshData BuildPrimitive(engine::PrimitiveMesh mesh, int detail) {
    const int segments = kMeshDetailSegments[std::clamp(detail, 0, kMeshDetailCount - 1)];
    switch (mesh) {
        case engine::PrimitiveMesh::Box: return Box();
        case engine::PrimitiveMesh::Ramp: return Ramp();
        case engine::PrimitiveMesh::Cylinder: return Cylinder(segments);
        case engine::PrimitiveMesh::Sphere: return Sphere(segments);
        case engine::PrimitiveMesh::Capsule: return Capsule(segments);
        case engine::PrimitiveMesh::Plane: return Plane();
    }
    return Box();
}

}  // namespace render
