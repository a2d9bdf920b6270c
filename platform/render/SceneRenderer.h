// The 3D pass: the sky gradient, then every mesh group as one instanced draw (lit by the
// directional light and ambient, fogged by distance), then the particles as camera-facing
// squares. Needs a current OpenGL 3.3 context.
#pragma once

#include <memory>
#include <string>

#include "render/GlProgram.h"
#include "render/PrimitiveMeshes.h"
#include "render/SceneFrame.h"

namespace render {

class TextureCache;

class SceneRenderer {
public:
    // Null (with `error`) when a shader does not build.
    static std::unique_ptr<SceneRenderer> Create(std::string& error);
    ~SceneRenderer();

    void Draw(const SceneFrame& frame, TextureCache& textures);

private:
    SceneRenderer() = default;
    void DrawSky(const SceneFrame& frame);
    void DrawMeshes(const SceneFrame& frame, TextureCache& textures);
    void DrawParticles(const SceneFrame& frame);

    struct GpuMesh {
        unsigned vao = 0, vertices = 0, indices = 0;
        int indexCount = 0;
    };
    GpuMesh meshes_[kPrimitiveMeshCount];
    unsigned instanceBuffer_ = 0;
    unsigned skyVao_ = 0;
    unsigned particleVao_ = 0, particleCorners_ = 0, particleBuffer_ = 0;
    GlProgram meshProgram_, skyProgram_, particleProgram_;
};

}  // namespace render
