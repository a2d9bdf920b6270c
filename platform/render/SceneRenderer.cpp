#include "render/SceneRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "render/TextureCache.h"

namespace render {
namespace {

const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in mat4 iModel;
layout(location = 7) in mat3 iNormal;
layout(location = 10) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = iNormal * aNormal;
    vUv = aUv;
    vColor = iColor;
    gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform vec3 uFog;  // start, end, on
out vec4 fragColor;
void main() {
    vec4 base = vColor * texture(uTexture, vUv);
    float diffuse = max(dot(normalize(vNormal), -uLightDirection), 0.0);
    vec3 lit = base.rgb * (uAmbient + uLightColor * diffuse);
    float fog = uFog.z * clamp((distance(vWorld, uCamera) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    fragColor = vec4(mix(lit, uFogColor, fog), base.a);
}
)";

// One triangle covering the screen; the view direction picks the sky colour.
const char* kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCamera;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCamera);
    float h = direction.y;
    vec3 sky = h >= 0.0 ? mix(uHorizon, uTop, sqrt(h)) : mix(uHorizon, uGround, min(-h * 6.0, 1.0));
    fragColor = vec4(sky, 1.0);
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

GLsizei Stride() { return static_cast<GLsizei>(sizeof(MeshInstance)); }
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Points the per-instance attributes of the bound VAO at instance `first` of the buffer.
void PointInstances(std::size_t first) {
    const std::size_t base = first * sizeof(MeshInstance);
    for (int col = 0; col < 4; ++col) {
        glVertexAttribPointer(3 + col, 4, GL_FLOAT, GL_FALSE, Stride(),
                              Offset(base + offsetof(MeshInstance, model) + sizeof(float) * 4 * col));
    }
    for (int col = 0; col < 3; ++col) {
        glVertexAttribPointer(7 + col, 3, GL_FLOAT, GL_FALSE, Stride(),
                              Offset(base + offsetof(MeshInstance, normal) + sizeof(float) * 3 * col));
    }
    glVertexAttribPointer(10, 4, GL_FLOAT, GL_FALSE, Stride(), Offset(base + offsetof(MeshInstance, color)));
}

}  // namespace

std::unique_ptr<SceneRenderer> SceneRenderer::Create(std::string& error) {
    std::unique_ptr<SceneRenderer> r(new SceneRenderer);
    if (!r->meshProgram_.Build(kMeshVertex, kMeshFragment, error) ||
        !r->skyProgram_.Build(kSkyVertex, kSkyFragment, error) ||
        !r->particleProgram_.Build(kParticleVertex, kParticleFragment, error)) {
        return nullptr;
    }
    glGenBuffers(1, &r->instanceBuffer_);
    for (int kind = 0; kind < kPrimitiveMeshCount; ++kind) {
        const MeshData data = BuildPrimitive(static_cast<engine::PrimitiveMesh>(kind));
        GpuMesh& mesh = r->meshes_[kind];
        glGenVertexArrays(1, &mesh.vao);
        glBindVertexArray(mesh.vao);
        glGenBuffers(1, &mesh.vertices);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                     data.vertices.data(), GL_STATIC_DRAW);
        const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uv)));
        glGenBuffers(1, &mesh.indices);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                     data.indices.data(), GL_STATIC_DRAW);
        mesh.indexCount = static_cast<int>(data.indices.size());
        glBindBuffer(GL_ARRAY_BUFFER, r->instanceBuffer_);
        for (int location = 3; location <= 10; ++location) {
            glEnableVertexAttribArray(location);
            glVertexAttribDivisor(location, 1);
        }
        PointInstances(0);
    }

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
    for (GpuMesh& mesh : meshes_) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vertices);
        glDeleteBuffers(1, &mesh.indices);
    }
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteBuffers(1, &particleCorners_);
    glDeleteBuffers(1, &particleBuffer_);
}

void SceneRenderer::Draw(const SceneFrame& frame, TextureCache& textures) {
    DrawSky(frame);
    if (!frame.hasCamera) return;
    DrawMeshes(frame, textures);
    DrawParticles(frame);
}

void SceneRenderer::DrawSky(const SceneFrame& frame) {
    glDisable(GL_DEPTH_TEST);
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
}

void SceneRenderer::DrawMeshes(const SceneFrame& frame, TextureCache& textures) {
    std::size_t total = 0;
    for (const MeshGroup& group : frame.groups) total += group.instances.size();
    if (total == 0) return;

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the view matrix mirrors z (see Mat4.h)

    // One upload for all groups; each draw points its instance attributes at its own range.
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total * sizeof(MeshInstance)), nullptr, GL_STREAM_DRAW);
    std::size_t first = 0;
    for (const MeshGroup& group : frame.groups) {
        glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(first * sizeof(MeshInstance)),
                        static_cast<GLsizeiptr>(group.instances.size() * sizeof(MeshInstance)), group.instances.data());
        first += group.instances.size();
    }

    meshProgram_.Use();
    const Mat4 viewProjection = frame.projection * frame.view;
    glUniformMatrix4fv(meshProgram_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
    SetVec3(meshProgram_.Uniform("uLightDirection"), frame.lightDirection.Normalized());
    SetColor(meshProgram_.Uniform("uLightColor"), frame.lightColor);
    SetColor(meshProgram_.Uniform("uAmbient"), frame.environment.ambientLight);
    SetVec3(meshProgram_.Uniform("uCamera"), frame.cameraPosition);
    SetColor(meshProgram_.Uniform("uFogColor"), frame.environment.fogColor);
    glUniform3f(meshProgram_.Uniform("uFog"), frame.environment.fogStartDistance, frame.environment.fogEndDistance,
                frame.environment.fog ? 1.0f : 0.0f);
    glUniform1i(meshProgram_.Uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);

    first = 0;
    for (const MeshGroup& group : frame.groups) {
        const GpuMesh& mesh = meshes_[static_cast<int>(group.mesh)];
        const unsigned texture = group.texture.empty() ? 0 : textures.Get(group.texture).id;
        glBindTexture(GL_TEXTURE_2D, texture ? texture : textures.white());
        glBindVertexArray(mesh.vao);
        PointInstances(first);
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(group.instances.size()));
        first += group.instances.size();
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
