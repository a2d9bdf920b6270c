// What the 3D pass draws this frame, gathered from the loaded scenes on the CPU: the active
// camera's matrices, the light, the environment, mesh instances grouped by mesh and texture
// (merged into one draw per texture by MeshBatch, meshes outside the view left out) and the
// live particles.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "render/Mat4.h"
#include "render/PrimitiveMeshes.h"
#include "render/SunShadow.h"

namespace render {

struct MeshInstance {
    float model[16];
    float normal[9];
    float color[4];
    float uv[4] = {0, 0, 1, 1};  // the texture's offset u, v and scale u, v (MeshRenderer::uvOffset, uvScale)
};

struct MeshGroup {
    engine::PrimitiveMesh mesh;
    int detail;  // level of detail, an index into kMeshDetailSegments
    std::string texture;
    bool receivesShadows = false;  // in the sun's shadow map's square this frame
    std::vector<MeshInstance> instances;
};

struct ParticleInstance {
    float position[3];
    float size;
    float color[4];
};

struct SceneFrame {
    bool hasCamera = false;  // without a camera only the sky is drawn
    float pageFrameRate = 0; // the camera's (engine::Camera), 0 when there is none
    Mat4 view;
    Mat4 projection;
    engine::Vec3 cameraPosition;
    engine::Vec3 cameraRight{1, 0, 0}, cameraUp{0, 1, 0};
    engine::Vec3 lightDirection{0.3f, -0.8f, 0.5f};  // where the light travels
    engine::Color lightColor{0, 0, 0};               // black when the scene has no light
    engine::Environment environment;
    std::vector<MeshGroup> groups;
    std::vector<ParticleInstance> particles;
    SunShadow shadow;  // on only with a light and a running ShadowFocus
};

// Fills `frame` from the loaded scenes for a viewport of the given size in pixels. A round
// shape gets the level of detail its size on screen calls for (DetailForRadius).
// Reuses the frame's vectors, so a frame kept from the last call allocates nothing new.
// With a light and a running ShadowFocus it fits the sun's shadow map as `shadows` asks, and
// then leaves out the shadow stand-ins.
void CollectScene(int width, int height, SceneFrame& frame, const ShadowSettings& shadows = {});

}  // namespace render
