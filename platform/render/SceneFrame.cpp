#include "render/SceneFrame.h"

#include <algorithm>
#include <iterator>

#include "engine/GameObject.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/ParticleSystem.h"

namespace render {
namespace {

MeshGroup& GroupFor(SceneFrame& frame, std::size_t& used, engine::PrimitiveMesh mesh, const std::string& texture) {
    for (std::size_t i = 0; i < used; ++i) {
        if (frame.groups[i].mesh == mesh && frame.groups[i].texture == texture) return frame.groups[i];
    }
    if (used == frame.groups.size()) frame.groups.push_back({});
    MeshGroup& group = frame.groups[used++];
    group.mesh = mesh;
    group.texture = texture;
    group.instances.clear();
    return group;
}

}  // namespace

void CollectScene(float aspect, SceneFrame& frame) {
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
    const engine::Vec3 position = camera ? camera->transform().position() : engine::Vec3{};
    const engine::Quat rotation = camera ? camera->transform().rotation() : engine::Quat{};
    frame.cameraPosition = position;
    frame.cameraRight = rotation * engine::Vec3::Right();
    frame.cameraUp = rotation * engine::Vec3::Up();
    frame.view = Mat4::View(position, rotation);
    frame.projection = camera ? Mat4::Perspective(camera->fieldOfView, aspect, camera->nearClipPlane, camera->farClipPlane)
                              : Mat4::Perspective(60, aspect, 0.3f, 1000);

    frame.particles.clear();
    if (!camera) {
        frame.groups.clear();
        return;
    }

    std::size_t used = 0;
    for (engine::MeshRenderer* renderer : engine::GameObject::FindObjectsOfType<engine::MeshRenderer>()) {
        if (!renderer->isActiveAndEnabled()) continue;
        const engine::Transform& t = renderer->transform();
        MeshInstance instance;
        const Mat4 model = Mat4::TRS(t.position(), t.rotation(), t.lossyScale());
        std::copy(std::begin(model.m), std::end(model.m), instance.model);
        NormalMatrix(model, instance.normal);
        const engine::Color c = renderer->color;
        instance.color[0] = c.r;
        instance.color[1] = c.g;
        instance.color[2] = c.b;
        instance.color[3] = c.a;
        GroupFor(frame, used, renderer->mesh, renderer->texture).instances.push_back(instance);
    }
    frame.groups.resize(used);

    for (engine::ParticleSystem* system : engine::GameObject::FindObjectsOfType<engine::ParticleSystem>()) {
        if (!system->isActiveAndEnabled()) continue;
        for (const engine::Particle& p : system->particles()) {
            // Fades out over the last fifth of its life.
            const float fade = engine::Clamp01((p.lifetime - p.age) / (0.2f * p.lifetime));
            frame.particles.push_back(
                {{p.position.x, p.position.y, p.position.z}, p.size, {p.color.r, p.color.g, p.color.b, p.color.a * fade}});
        }
    }
}

}  // namespace render
