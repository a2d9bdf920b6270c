#include "render/SceneRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "render/TextureCache.h"

namespace render {
namespace {

// Lit and fogged per vertex: exact on flat faces, close on round ones at these sizes, and it
// leaves the fragment stage (a software rasteriser's cost) a multiply and a mix.
const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCamera;
uniform vec3 uFog;  // start, end, on
out vec4 vLit;      // the material colour under the light; alpha kept
out vec2 vUv;
out float vFog;
void main() {
    float diffuse = max(dot(normalize(aNormal), -uLightDirection), 0.0);
    vLit = vec4(aColor.rgb * (uAmbient + uLightColor * diffuse), aColor.a);
    vFog = uFog.z * clamp((distance(aPosition, uCamera) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    vUv = aUv;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Two variants, as a software rasteriser runs both sides of a branch for every pixel: the
// plain-colour one never pays for a texture fetch.
const char* kMeshFragmentPlain = R"(#version 330 core
in vec4 vLit;
in float vFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() { fragColor = vec4(mix(vLit.rgb, uFogColor, vFog), vLit.a); }
)";

const char* kMeshFragmentTextured = R"(#version 330 core
in vec4 vLit;
in vec2 vUv;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 base = vLit * texture(uTexture, vUv);
    fragColor = vec4(mix(base.rgb, uFogColor, vFog), base.a);
}
)";

// One triangle covering the screen; the view direction picks the sky colour. The ray to the
// far plane is affine in screen position, so it is found per corner and interpolated, which
// leaves each pixel a normalisation and one blend (both sides of a branch would be paid).
const char* kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
uniform vec3 uCamera;
out vec3 vRay;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(p, 1.0, 1.0);
    vRay = far.xyz / far.w - uCamera;
    gl_Position = vec4(p, 1.0, 1.0);  // on the far plane: only pixels no mesh covered pass
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec3 vRay;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    float h = vRay.y * inversesqrt(dot(vRay, vRay));
    bool up = h >= 0.0;
    float t = up ? sqrt(max(h, 0.0)) : min(-h * 6.0, 1.0);
    fragColor = vec4(mix(uHorizon, up ? uTop : uGround, t), 1.0);
}
)";

const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec4 vColor;
void main() {
    vec3 world = iPositionSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * iPositionSize.w;
    vColor = iColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

const char* kParticleFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

void SetColor(int location, engine::Color c) { glUniform3f(location, c.r, c.g, c.b); }
void SetVec3(int location, engine::Vec3 v) { glUniform3f(location, v.x, v.y, v.z); }

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::Create(std::string& error) {
    std::unique_ptr<SceneRenderer> r(new SceneRenderer);
    if (!r->plainMeshProgram_.Build(kMeshVertex, kMeshFragmentPlain, error) ||
        !r->texturedMeshProgram_.Build(kMeshVertex, kMeshFragmentTextured, error) ||
        !r->skyProgram_.Build(kSkyVertex, kSkyFragment, error) ||
        !r->particleProgram_.Build(kParticleVertex, kParticleFragment, error)) {
        return nullptr;
    }
    glGenVertexArrays(1, &r->meshVao_);
    glBindVertexArray(r->meshVao_);
    glGenBuffers(1, &r->meshVertices_);
    glBindBuffer(GL_ARRAY_BUFFER, r->meshVertices_);
    glGenBuffers(1, &r->meshIndices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r->meshIndices_);
    const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(BatchVertex, color)));

    glGenVertexArrays(1, &r->skyVao_);

    const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    glGenVertexArrays(1, &r->particleVao_);
    glBindVertexArray(r->particleVao_);
    glGenBuffers(1, &r->particleCorners_);
    glBindBuffer(GL_ARRAY_BUFFER, r->particleCorners_);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glGenBuffers(1, &r->particleBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, r->particleBuffer_);
    const auto particleStride = static_cast<GLsizei>(sizeof(ParticleInstance));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, particleStride, Offset(offsetof(ParticleInstance, position)));
    glVertexAttribDivisor(1, 1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, particleStride, Offset(offsetof(ParticleInstance, color)));
    glVertexAttribDivisor(2, 1);
    glBindVertexArray(0);
    return r;
}

SceneRenderer::~SceneRenderer() {
    glDeleteVertexArrays(1, &meshVao_);
    glDeleteBuffers(1, &meshVertices_);
    glDeleteBuffers(1, &meshIndices_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteBuffers(1, &particleCorners_);
    glDeleteBuffers(1, &particleBuffer_);
}

// Meshes go first (front to back, see CollectScene) so the depth test spares the fragment
// shader every hidden pixel, the sky's included; on a software rasteriser shading is the cost.
void SceneRenderer::Draw(const SceneFrame& frame, const std::vector<MeshBatch>& batches, TextureCache& textures) {
    if (frame.hasCamera) DrawMeshes(frame, batches, textures);
    DrawSky(frame);
    if (frame.hasCamera) DrawParticles(frame);
}

void SceneRenderer::DrawSky(const SceneFrame& frame) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    skyProgram_.Use();
    const Mat4 inverse = (frame.projection * frame.view).Inverted();
    glUniformMatrix4fv(skyProgram_.Uniform("uInverseViewProjection"), 1, GL_FALSE, inverse.m);
    SetVec3(skyProgram_.Uniform("uCamera"), frame.cameraPosition);
    SetColor(skyProgram_.Uniform("uTop"), frame.environment.skyTopColor);
    SetColor(skyProgram_.Uniform("uHorizon"), frame.environment.skyHorizonColor);
    SetColor(skyProgram_.Uniform("uGround"), frame.environment.groundColor);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthFunc(GL_LESS);
}

void SceneRenderer::DrawMeshes(const SceneFrame& frame, const std::vector<MeshBatch>& batches,
                               TextureCache& textures) {
    if (batches.empty()) return;

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the view matrix mirrors z (see Mat4.h)

    const Mat4 viewProjection = frame.projection * frame.view;
    for (const GlProgram* program : {&plainMeshProgram_, &texturedMeshProgram_}) {
        program->Use();
        glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
        SetVec3(program->Uniform("uLightDirection"), frame.lightDirection.Normalized());
        SetColor(program->Uniform("uLightColor"), frame.lightColor);
        SetColor(program->Uniform("uAmbient"), frame.environment.ambientLight);
        SetVec3(program->Uniform("uCamera"), frame.cameraPosition);
        SetColor(program->Uniform("uFogColor"), frame.environment.fogColor);
        glUniform3f(program->Uniform("uFog"), frame.environment.fogStartDistance, frame.environment.fogEndDistance,
                    frame.environment.fog ? 1.0f : 0.0f);
    }
    glUniform1i(texturedMeshProgram_.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(meshVao_);  // binds the index buffer too; the vertex buffer is not VAO state
    glBindBuffer(GL_ARRAY_BUFFER, meshVertices_);

    for (const MeshBatch& batch : batches) {
        const unsigned texture = batch.texture.empty() ? 0 : textures.Get(batch.texture).id;
        if (texture) {
            texturedMeshProgram_.Use();
            glBindTexture(GL_TEXTURE_2D, texture);
        } else {
            plainMeshProgram_.Use();
        }
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(BatchVertex)),
                     batch.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size() * sizeof(std::uint32_t)),
                     batch.indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_CULL_FACE);
}

void SceneRenderer::DrawParticles(const SceneFrame& frame) {
    if (frame.particles.empty()) return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    particleProgram_.Use();
    const Mat4 viewProjection = frame.projection * frame.view;
    glUniformMatrix4fv(particleProgram_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
    SetVec3(particleProgram_.Uniform("uRight"), frame.cameraRight);
    SetVec3(particleProgram_.Uniform("uUp"), frame.cameraUp);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(frame.particles.size() * sizeof(ParticleInstance)),
                 frame.particles.data(), GL_STREAM_DRAW);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(frame.particles.size()));
    glDepthMask(GL_TRUE);
}

}  // namespace render
