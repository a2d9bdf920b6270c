// The 3D pass: the meshes merged into one draw per texture (MeshBatch; lit by the directional
// light and ambient, fogged by distance; the ground, road and decks shaded by the sun's shadow
// map), the sky gradient (a dome) behind them, then the particles as camera-facing squares.
// Needs a current OpenGL 3.3 context.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "render/GlProgram.h"
#include "render/MeshBatch.h"
#include "render/SceneFrame.h"

namespace render {

class TextureCache;

// What the frame is cleared to: the sky's colour below the dome, where it is flat.
engine::Color SkyClearColor(const SceneFrame& frame);

class SceneRenderer {
public:
    // Null (with `error`) when a shader does not build.
    static std::unique_ptr<SceneRenderer> Create(std::string& error);
    ~SceneRenderer();

    // `batches` are the frame's meshes as BuildBatches merged them. `shadowMap`: the sun's
    // shadow map drawn for this frame (ShadowMap), which the batches that receive shadows
    // sample; 0 when there is none.
    void Draw(const SceneFrame& frame, const std::vector<MeshBatch>& batches, TextureCache& textures,
              unsigned shadowMap = 0);

private:
    SceneRenderer() = default;
    void DrawSky(const SceneFrame& frame);
    // The opaque batches, or (after the sky) the translucent ones, blended over what is drawn.
    void DrawMeshes(const SceneFrame& frame, const std::vector<MeshBatch>& batches, TextureCache& textures,
                    bool translucent, unsigned shadowMap);
    void UseShadowMap(const SceneFrame& frame, unsigned shadowMap);
    void DrawShadows(const SceneFrame& frame, const std::vector<MeshBatch>& batches, TextureCache& textures);
    void DrawParticles(const SceneFrame& frame);

    unsigned meshVao_ = 0, meshVertices_ = 0, meshIndices_ = 0;
    unsigned receiverVao_ = 0, receiverVertices_ = 0, receiverIndices_ = 0;  // the shadows' second draw
    std::vector<BatchVertex> receiverVertexData_;
    std::vector<std::uint32_t> receiverIndexData_;
    unsigned skyVao_ = 0, skyVertices_ = 0, skyIndices_ = 0;
    int skyIndexCount_ = 0;
    unsigned particleVao_ = 0, particleCorners_ = 0, particleBuffer_ = 0;
    GlProgram plainMeshProgram_, texturedMeshProgram_, translucentMeshProgram_, skyProgram_, particleProgram_;
    GlProgram shadedPlainMeshProgram_, shadedTexturedMeshProgram_;  // receivers of the sun's shadow
};

}  // namespace render
