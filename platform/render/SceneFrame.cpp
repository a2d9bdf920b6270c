#include "render/SceneFrame.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/World.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/ParticleSystem.h"
#include "engine/scene3d/ShadowFocus.h"

namespace render {
namespace {

MeshGroup& GroupFor(SceneFrame& frame, std::size_t& used, engine::PrimitiveMesh mesh, int detail,
                    const std::string& texture, bool receivesShadows) {
    for (std::size_t i = 0; i < used; ++i) {
        const MeshGroup& g = frame.groups[i];
        if (g.mesh == mesh && g.detail == detail && g.texture == texture && g.receivesShadows == receivesShadows) {
            return frame.groups[i];
        }
    }
    if (used == frame.groups.size()) frame.groups.push_back({});
    MeshGroup& group = frame.groups[used++];
    group.mesh = mesh;
    group.detail = detail;
    group.texture = texture;
    group.receivesShadows = receivesShadows;
    group.instances.clear();
    return group;
}

// The six planes of a view-projection's frustum (Gribb and Hartmann), each (a, b, c, d) with
// a point p inside when a*p.x + b*p.y + c*p.z + d >= 0; normalised so d is a distance.
struct Frustum {
    float planes[6][4];

    explicit Frustum(const Mat4& vp) {
        for (int i = 0; i < 6; ++i) {
            const int row = i / 2;
            const float sign = i % 2 ? -1.0f : 1.0f;
            float length = 0;
            for (int col = 0; col < 4; ++col) {
                planes[i][col] = vp.at(3, col) + sign * vp.at(row, col);
                if (col < 3) length += planes[i][col] * planes[i][col];
            }
            const float inv = length > 0 ? 1.0f / std::sqrt(length) : 0.0f;
            for (float& v : planes[i]) v *= inv;
        }
    }

    bool Outside(engine::Vec3 centre, float radius) const {
        for (const auto& p : planes) {
            if (p[0] * centre.x + p[1] * centre.y + p[2] * centre.z + p[3] < -radius) return true;
        }
        return false;
    }
};

// The radius of a sphere around the primitive at world scale `scale`: half the unit cube's
// diagonal (the capsule reaches 1 along y) times the longest axis. Needs no rotation, so a mesh
// out of view is left before its rotation is worked out through its ancestors.
float BoundingRadius(engine::Vec3 scale, engine::PrimitiveMesh mesh) {
    const float longest = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
    return longest * (mesh == engine::PrimitiveMesh::Capsule ? 1.12f : 0.87f);
}

// The radius of the primitive's curved surface under `model`: its unit shapes are 0.5 round,
// times the longest axis across which they curve (a cylinder's sides run straight along y).
float RoundRadius(const Mat4& model, engine::PrimitiveMesh mesh) {
    float longest = 0;
    for (int col = 0; col < 3; ++col) {
        if (col == 1 && mesh == engine::PrimitiveMesh::Cylinder) continue;
        const engine::Vec3 axis{model.at(0, col), model.at(1, col), model.at(2, col)};
        longest = std::max(longest, axis.Length());
    }
    return 0.5f * longest;
}

// Nearest first within each group, and planes (grounds, roads) after the other shapes: what
// stands on a ground covers it, so its hidden pixels fail the depth test instead of shading.
void SortFrontToBack(SceneFrame& frame, engine::Vec3 camera) {
    auto distance = [camera](const MeshInstance& m) {
        const float dx = m.model[12] - camera.x, dy = m.model[13] - camera.y, dz = m.model[14] - camera.z;
        return dx * dx + dy * dy + dz * dz;
    };
    for (MeshGroup& group : frame.groups) {
        std::sort(group.instances.begin(), group.instances.end(),
                  [&](const MeshInstance& a, const MeshInstance& b) { return distance(a) < distance(b); });
    }
    std::stable_partition(frame.groups.begin(), frame.groups.end(),
                          [](const MeshGroup& g) { return g.mesh != engine::PrimitiveMesh::Plane; });
}

}  // namespace

void CollectScene(int width, int height, SceneFrame& frame, const ShadowSettings& shadows) {
    const float aspect = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    frame.environment = engine::RenderSettings::Current();
    if (engine::Light* light = engine::Light::active()) {
        frame.lightDirection = light->transform().forward();
        frame.lightColor = {light->color.r * light->intensity, light->color.g * light->intensity,
                            light->color.b * light->intensity};
    } else {
        frame.lightColor = {0, 0, 0};
    }

    engine::Camera* camera = engine::Camera::active();
    frame.hasCamera = camera != nullptr;
    frame.pageFrameRate = camera ? camera->pageFrameRate : 0.0f;
    const engine::Vec3 position = camera ? camera->transform().position() : engine::Vec3{};
    const engine::Quat rotation = camera ? camera->transform().rotation() : engine::Quat{};
    frame.cameraPosition = position;
    frame.cameraRight = rotation * engine::Vec3::Right();
    frame.cameraUp = rotation * engine::Vec3::Up();
    frame.view = Mat4::View(position, rotation);
    frame.projection = camera ? Mat4::Perspective(camera->fieldOfView, aspect, camera->nearClipPlane, camera->farClipPlane)
                              : Mat4::Perspective(60, aspect, 0.3f, 1000);

    frame.particles.clear();
    frame.shadow.on = false;
    frame.shadow.casters.clear();
    if (!camera) {
        frame.groups.clear();
        return;
    }
    engine::World& world = engine::World::Current();
    if (frame.lightColor.r + frame.lightColor.g + frame.lightColor.b > 0) {
        for (engine::ShadowFocus* focus : world.Running<engine::ShadowFocus>()) {
            FitSunShadow(focus->transform().position(), frame.lightDirection, shadows, frame.shadow);
            break;
        }
    }
    SunShadow& shadow = frame.shadow;

    const Frustum frustum(frame.projection * frame.view);
    // Pixels per unit of size at unit distance: half the viewport's height over tan(fov / 2).
    const float pixelScale = 0.5f * static_cast<float>(height) * frame.projection.at(1, 1);
    std::size_t used = 0;
    float floor = std::numeric_limits<float>::infinity();  // the lowest receiver's centre in the shadow's square
    for (engine::MeshRenderer* renderer : world.Running<engine::MeshRenderer>()) {
        if (shadow.on && renderer->shadowStandIn) continue;
        const engine::Transform& t = renderer->transform();
        const engine::Vec3 centre = t.position();
        const engine::Vec3 scale = t.lossyScale();
        const float radius = BoundingRadius(scale, renderer->mesh);
        const bool seen = !frustum.Outside(centre, radius);
        // A plane has no far side to cast with.
        const bool casts = shadow.on && renderer->castsShadows && renderer->mesh != engine::PrimitiveMesh::Plane &&
                           shadow.Reaches(centre, radius);
        if (!seen && !casts) continue;
        MeshInstance instance;
        const Mat4 model = Mat4::TRS(centre, t.rotation(), scale);
        int detail = 0;
        if (IsRound(renderer->mesh)) {
            const float distance = std::max(engine::Vec3::Distance(centre, position), 1e-3f);
            detail = DetailForRadius(RoundRadius(model, renderer->mesh) * pixelScale / distance);
        }
        if (casts) shadow.casters.push_back({renderer->mesh, detail, model});
        if (!seen) continue;
        std::copy(std::begin(model.m), std::end(model.m), instance.model);
        NormalMatrix(model, instance.normal);
        const engine::Color c = renderer->color;
        instance.color[0] = c.r;
        instance.color[1] = c.g;
        instance.color[2] = c.b;
        instance.color[3] = c.a;
        instance.uv[0] = renderer->uvOffset.x;
        instance.uv[1] = renderer->uvOffset.y;
        instance.uv[2] = renderer->uvScale.x;
        instance.uv[3] = renderer->uvScale.y;
        const bool receives = shadow.on && renderer->receivesShadows && c.a >= 1 && shadow.Covers(centre, radius);
        if (receives) floor = std::min(floor, centre.y);
        GroupFor(frame, used, renderer->mesh, detail, renderer->texture, receives).instances.push_back(instance);
    }
    frame.groups.resize(used);
    SortFrontToBack(frame, position);
    if (std::isfinite(floor)) {
        const Mat4 viewProjection = frame.projection * frame.view;
        for (const ShadowCaster& caster : shadow.casters) {
            AddShadowArea(shadow, viewProjection, camera->nearClipPlane, caster, floor);
        }
    }

    for (engine::ParticleSystem* system : world.Running<engine::ParticleSystem>()) {
        for (const engine::Particle& p : system->particles()) {
            // Fades out over the last fifth of its life.
            const float fade = engine::Clamp01((p.lifetime - p.age) / (0.2f * p.lifetime));
            frame.particles.push_back(
                {{p.position.x, p.position.y, p.position.z}, p.size, {p.color.r, p.color.g, p.color.b, p.color.a * fade}});
        }
    }
}

}  // namespace render
