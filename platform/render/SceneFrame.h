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

namespace render {

struct MeshInstance {
    float model[16];
    float normal[9];
    float color[4];
};

struct MeshGroup {
    engine::PrimitiveMesh mesh;
    MeshDetail detail;
    std::string texture;
    std::vector<MeshInstance> instances;
};

struct ParticleInstance {
    float position[3];
    float size;
    float color[4];
};

struct SceneFrame {
    bool hasCamera = false;  // without a camera only the sky is drawn
    Mat4 view;
    Mat4 projection;
    engine::Vec3 cameraPosition;
    engine::Vec3 cameraRight{1, 0, 0}, cameraUp{0, 1, 0};
    engine::Vec3 lightDirection{0.3f, -0.8f, 0.5f};  // where the light travels
    engine::Color lightColor{0, 0, 0};               // black when the scene has no light
    engine::Environment environment;
    std::vector<MeshGroup> groups;
    std::vector<ParticleInstance> particles;
};

// A mesh whose bounding sphere is this many radii or more away from the camera draws at
// MeshDetail::Far (a one-metre sphere from 20 m on), and from kDistantDetailRadii at
// MeshDetail::Distant (from 45 m, where a 60-degree camera on a 720-pixel-high window shows it
// about 14 pixels across).
constexpr float kFarDetailRadii = 40;
constexpr float kDistantDetailRadii = 90;

// Fills `frame` from the loaded scenes for a viewport of the given aspect ratio (width / height).
// Reuses the frame's vectors, so a frame kept from the last call allocates nothing new.
void CollectScene(float aspect, SceneFrame& frame);

}  // namespace render
