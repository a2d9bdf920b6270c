#include "render/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "render/TextureCache.h"

namespace render {
namespace {

// The vertices arrive lit (MeshBatch bakes the light into their colour), so the shaders only
// project and fog. The plain-colour pair hands the fragment stage one interpolated colour with
// the fog already mixed in, and no alpha, as the mesh pass is opaque: a software rasteriser
// pays per varying component, per triangle and per pixel.
// The receivers of the sun's shadow (below) draw with the same vertex stages, built with
// RECEIVER defined (see Stage): they hand on the world position, and the plain one its fog
// apart, as the shadow darkens the colour before the fog goes on.
const char* kPlainMeshVertex = R"(
invariant gl_Position;  // the receivers are drawn again, shaded, over the same pixels
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform vec3 uFog;  // start, end, on
out vec3 vColor;
#ifdef RECEIVER
out vec3 vWorld;
out float vFog;
#else
uniform vec3 uFogColor;
#endif
void main() {
    float fog = uFog.z * clamp((distance(aPosition, uCamera) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
#ifdef RECEIVER
    vFog = fog;
    vColor = aColor.rgb;
    vWorld = aPosition;
#else
    vColor = mix(aColor.rgb, uFogColor, fog);
#endif
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kPlainMeshFragment = R"(#version 330 core
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

// The see-through pair: the same plain colour with its alpha, for the blended pass.
const char* kTranslucentMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform vec3 uFog;  // start, end, on
uniform vec3 uFogColor;
out vec4 vColor;
void main() {
    float fog = uFog.z * clamp((distance(aPosition, uCamera) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    vColor = vec4(mix(aColor.rgb, uFogColor, fog), aColor.a);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kTranslucentMeshFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// A separate textured pair, as a software rasteriser runs both sides of a branch for every
// pixel: plain colours never pay for a texture fetch. The fog goes on after the texture.
const char* kTexturedMeshVertex = R"(
invariant gl_Position;  // the receivers are drawn again, shaded, over the same pixels
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCamera;
uniform vec3 uFog;  // start, end, on
out vec4 vLit;
out vec2 vUv;
out float vFog;
#ifdef RECEIVER
out vec3 vWorld;
#endif
void main() {
    vFog = uFog.z * clamp((distance(aPosition, uCamera) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    vLit = aColor;
    vUv = aUv;
#ifdef RECEIVER
    vWorld = aPosition;
#endif
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kTexturedMeshFragment = R"(#version 330 core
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

// The receivers of the sun's shadow: the plain and textured pairs with the sun's share of the
// light taken out where the shadow map hides the sun. The vertex colour is material x (ambient
// + sun x facing), so in shadow it keeps ambient / (ambient + sun x facing) of itself, per
// channel, whatever the material; the facing is worked out per pixel from the face's slope.
// The sample point moves a little off the face towards its normal, and one compared tap,
// filtered over two by two texels, softens the edge (four such taps, a softer edge, are four
// lookups a pixel: see docs/render-performance.md). Within the last tenth of the map's
// square the shadow fades out, so the square's border is never seen as a line.
// Put after the "#version" line of each fragment shader below (see Shaded).
const char* kSunlit = R"(
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowLookup;
uniform vec3 uToLight;
uniform vec3 uSun;
uniform vec3 uAmbient;
uniform float uShadowTexel;  // in metres
uniform vec3 uCamera;
vec3 Sunlit(vec3 world) {
    vec3 n = normalize(cross(dFdx(world), dFdy(world)));
    n *= sign(dot(n, uCamera - world));
    float facing = max(dot(n, uToLight), 0.0);
    vec3 at = (uShadowLookup * vec4(world + n * (1.5 * uShadowTexel), 1.0)).xyz;
    float lit = texture(uShadowMap, at);
    vec2 edge = abs(at.xy - 0.5) * 2.0;
    lit = mix(lit, 1.0, clamp((max(edge.x, edge.y) - 0.9) * 10.0, 0.0, 1.0));
    vec3 shade = uAmbient / max(uAmbient + uSun * facing, vec3(0.001));
    return mix(shade, vec3(1.0), lit);
}
)";

const char* kShadedPlainMeshFragment = R"(
in vec3 vColor;
in vec3 vWorld;
in float vFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() { fragColor = vec4(mix(vColor * Sunlit(vWorld), uFogColor, vFog), 1.0); }
)";

const char* kShadedTexturedMeshFragment = R"(
in vec4 vLit;
in vec2 vUv;
in vec3 vWorld;
in float vFog;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec4 base = vLit * texture(uTexture, vUv);
    fragColor = vec4(mix(base.rgb * Sunlit(vWorld), uFogColor, vFog), base.a);
}
)";

// A mesh vertex stage, for the plain draw or a receiver's.
std::string Stage(const char* body, bool receiver) {
    return std::string("#version 330 core\n") + (receiver ? "#define RECEIVER\n" : "") + body;
}

// A receiver's fragment shader: the version, the shadow lookup, then its own body.
std::string Shaded(const char* fragmentBody) { return std::string("#version 330 core\n") + kSunlit + fragmentBody; }

// A dome of directions around the camera, drawn at infinity (w = 0 drops the camera's
// position) on the far plane, so only pixels no mesh covered pass. Its colour is worked out
// per vertex and interpolated: a software rasteriser pays for the fragment stage on every sky
// pixel, and the dome's rings are close enough that the gradient stays smooth.
const char* kSkyVertex = R"(#version 330 core
layout(location = 0) in vec4 aDirection;  // w: the gradient's weight, above the horizon >= 0
uniform mat4 uViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec3 vColor;
void main() {
    vColor = mix(uHorizon, aDirection.w >= 0.0 ? uTop : uGround, abs(aDirection.w));
    gl_Position = (uViewProjection * vec4(aDirection.xyz, 0.0)).xyww;
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec3 vColor;
out vec4 fragColor;
void main() { fragColor = vec4(vColor, 1.0); }
)";

const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec4 vColor;
out vec2 vCorner;
void main() {
    vec3 world = iPositionSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * iPositionSize.w;
    vColor = iColor;
    vCorner = aCorner * 2.0;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// A soft round puff, not the square it is drawn on: full inside, fading out to its rim.
const char* kParticleFragment = R"(#version 330 core
in vec4 vColor;
in vec2 vCorner;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.45, 1.0, length(vCorner));
    if (edge <= 0.0) discard;
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

void SetColor(int location, engine::Color c) { glUniform3f(location, c.r, c.g, c.b); }
void SetVec3(int location, engine::Vec3 v) { glUniform3f(location, v.x, v.y, v.z); }

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// A mesh draw goes to the rasteriser in pieces of this many triangles (see DrawMeshes).
constexpr std::size_t kTrianglesPerFlush = 3000;

constexpr int kSkySegments = 48;  // around the horizon
constexpr int kSkyRingsUp = 12;

struct SkyMesh {
    std::vector<float> vertices;  // x, y, z, signed weight
    std::vector<std::uint16_t> indices;
};

// Rings of constant height (sine of the elevation) up to the zenith. Above the horizon the
// sky's weight is sqrt(height), steepest at the horizon, so the rings sit at heights (k / n)^2,
// even steps in weight; below it the weight reaches 1 (the ground colour) at height -1/6. The
// dome stops there: further down the colour no longer changes, and the frame's clear colour
// (SkyClearColor) supplies it, so the pixels below, nearly all covered by the ground, never
// reach the rasteriser's fragment stage a second time.
SkyMesh BuildSkyDome() {
    std::vector<std::pair<float, float>> rings = {{-1.0f / 6, -1.0f}, {-1.0f / 12, -0.5f}};
    for (int k = 0; k <= kSkyRingsUp; ++k) {
        const float weight = static_cast<float>(k) / kSkyRingsUp;
        rings.push_back({weight * weight, weight});
    }
    SkyMesh mesh;
    for (const auto& [height, weight] : rings) {
        const float across = std::sqrt(std::max(1.0f - height * height, 0.0f));
        for (int i = 0; i <= kSkySegments; ++i) {
            const float a = 2.0f * 3.14159265f * static_cast<float>(i) / kSkySegments;
            mesh.vertices.insert(mesh.vertices.end(), {across * std::cos(a), height, across * std::sin(a), weight});
        }
    }
    const int row = kSkySegments + 1;
    for (int r = 0; r + 1 < static_cast<int>(rings.size()); ++r) {
        for (int i = 0; i < kSkySegments; ++i) {
            const auto a = static_cast<std::uint16_t>(r * row + i), b = static_cast<std::uint16_t>(a + row);
            mesh.indices.insert(mesh.indices.end(), {a, b, static_cast<std::uint16_t>(b + 1), a,
                                                     static_cast<std::uint16_t>(b + 1), static_cast<std::uint16_t>(a + 1)});
        }
    }
    return mesh;
}

// A vertex array reading BatchVertex from a buffer of its own, with its own index buffer.
void MakeMeshArrays(unsigned& vao, unsigned& vertices, unsigned& indices) {
    glGenVertexArrays(1, &vao);
    glBindVertexArray(vao);
    glGenBuffers(1, &vertices);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glGenBuffers(1, &indices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    const auto stride = static_cast<GLsizei>(sizeof(BatchVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(BatchVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(BatchVertex, color)));
}

}  // namespace

engine::Color SkyClearColor(const SceneFrame& frame) { return frame.environment.groundColor; }

std::unique_ptr<SceneRenderer> SceneRenderer::Create(std::string& error) {
    std::unique_ptr<SceneRenderer> r(new SceneRenderer);
    if (!r->plainMeshProgram_.Build(Stage(kPlainMeshVertex, false).c_str(), kPlainMeshFragment, error) ||
        !r->texturedMeshProgram_.Build(Stage(kTexturedMeshVertex, false).c_str(), kTexturedMeshFragment, error) ||
        !r->translucentMeshProgram_.Build(kTranslucentMeshVertex, kTranslucentMeshFragment, error) ||
        !r->skyProgram_.Build(kSkyVertex, kSkyFragment, error) ||
        !r->particleProgram_.Build(kParticleVertex, kParticleFragment, error) ||
        !r->shadedPlainMeshProgram_.Build(Stage(kPlainMeshVertex, true).c_str(),
                                          Shaded(kShadedPlainMeshFragment).c_str(), error) ||
        !r->shadedTexturedMeshProgram_.Build(Stage(kTexturedMeshVertex, true).c_str(),
                                             Shaded(kShadedTexturedMeshFragment).c_str(), error)) {
        return nullptr;
    }
    MakeMeshArrays(r->meshVao_, r->meshVertices_, r->meshIndices_);
    MakeMeshArrays(r->receiverVao_, r->receiverVertices_, r->receiverIndices_);

    const SkyMesh sky = BuildSkyDome();
    r->skyIndexCount_ = static_cast<int>(sky.indices.size());
    glGenVertexArrays(1, &r->skyVao_);
    glBindVertexArray(r->skyVao_);
    glGenBuffers(1, &r->skyVertices_);
    glBindBuffer(GL_ARRAY_BUFFER, r->skyVertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sky.vertices.size() * sizeof(float)), sky.vertices.data(),
                 GL_STATIC_DRAW);
    glGenBuffers(1, &r->skyIndices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, r->skyIndices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(sky.indices.size() * sizeof(std::uint16_t)),
                 sky.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);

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
    glDeleteVertexArrays(1, &receiverVao_);
    glDeleteBuffers(1, &receiverVertices_);
    glDeleteBuffers(1, &receiverIndices_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteBuffers(1, &skyVertices_);
    glDeleteBuffers(1, &skyIndices_);
    glDeleteVertexArrays(1, &particleVao_);
    glDeleteBuffers(1, &particleCorners_);
    glDeleteBuffers(1, &particleBuffer_);
}

// Meshes go first (front to back, see CollectScene) so the depth test spares the fragment
// shader every hidden pixel, the sky's included; on a software rasteriser shading is the cost.
// See-through meshes come after the sky, which would otherwise cover them: they write no depth.
void SceneRenderer::Draw(const SceneFrame& frame, const std::vector<MeshBatch>& batches, TextureCache& textures,
                         unsigned shadowMap) {
    if (frame.hasCamera) DrawMeshes(frame, batches, textures, false, shadowMap);
    DrawSky(frame);
    if (frame.hasCamera) DrawMeshes(frame, batches, textures, true, 0);
    if (frame.hasCamera) DrawParticles(frame);
}

void SceneRenderer::DrawSky(const SceneFrame& frame) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    skyProgram_.Use();
    const Mat4 viewProjection = frame.projection * frame.view;
    glUniformMatrix4fv(skyProgram_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
    SetColor(skyProgram_.Uniform("uTop"), frame.environment.skyTopColor);
    SetColor(skyProgram_.Uniform("uHorizon"), frame.environment.skyHorizonColor);
    SetColor(skyProgram_.Uniform("uGround"), frame.environment.groundColor);
    glBindVertexArray(skyVao_);
    glDrawElements(GL_TRIANGLES, skyIndexCount_, GL_UNSIGNED_SHORT, nullptr);
    glDepthFunc(GL_LESS);
}

void SceneRenderer::DrawMeshes(const SceneFrame& frame, const std::vector<MeshBatch>& batches,
                               TextureCache& textures, bool translucent, unsigned shadowMap) {
    const auto inPass = [translucent](const MeshBatch& batch) { return batch.translucent == translucent; };
    if (std::none_of(batches.begin(), batches.end(), inPass)) return;

    glEnable(GL_DEPTH_TEST);
    glDepthMask(translucent ? GL_FALSE : GL_TRUE);
    // Set either way, never left from the UI drawn before: the rasteriser builds a shader
    // variant per blend state, and the warm-up must meet the ones play uses.
    if (translucent) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glDisable(GL_BLEND);
    }
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the view matrix mirrors z (see Mat4.h)

    const Mat4 viewProjection = frame.projection * frame.view;
    for (const GlProgram* program : {&plainMeshProgram_, &texturedMeshProgram_, &translucentMeshProgram_,
                                     &shadedPlainMeshProgram_, &shadedTexturedMeshProgram_}) {
        program->Use();
        glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m);
        SetVec3(program->Uniform("uCamera"), frame.cameraPosition);
        SetColor(program->Uniform("uFogColor"), frame.environment.fogColor);
        glUniform3f(program->Uniform("uFog"), frame.environment.fogStartDistance, frame.environment.fogEndDistance,
                    frame.environment.fog ? 1.0f : 0.0f);
    }
    glUniform1i(texturedMeshProgram_.Uniform("uTexture"), 0);
    glUniform1i(shadedTexturedMeshProgram_.Uniform("uTexture"), 0);
    if (shadowMap) UseShadowMap(frame, shadowMap);
    glActiveTexture(GL_TEXTURE0);
    if (shadowMap && !translucent) DrawShadows(frame, batches, textures);
    glBindVertexArray(meshVao_);  // binds the index buffer too; the vertex buffer is not VAO state
    glBindBuffer(GL_ARRAY_BUFFER, meshVertices_);

    for (const MeshBatch& batch : batches) {
        if (!inPass(batch)) continue;
        const unsigned texture = batch.texture.empty() ? 0 : textures.Get(batch.texture).id;
        if (texture) {
            texturedMeshProgram_.Use();
            glBindTexture(GL_TEXTURE_2D, texture);
        } else {
            (translucent ? translucentMeshProgram_ : plainMeshProgram_).Use();
        }
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.vertices.size() * sizeof(BatchVertex)),
                     batch.vertices.data(), GL_STREAM_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch.indices.size() * sizeof(std::uint32_t)),
                     batch.indices.data(), GL_STREAM_DRAW);
        // In pieces, each handed to the rasteriser threads at once (glFlush) so they shade one
        // piece while this thread transforms and bins the next.
        const std::size_t total = batch.indices.size();
        const std::size_t piece = kTrianglesPerFlush * 3;
        for (std::size_t from = 0; from < total; from += piece) {
            const std::size_t count = std::min(piece, total - from);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT, Offset(from * sizeof(std::uint32_t)));
            glFlush();
        }
    }
    glDisable(GL_CULL_FACE);
    if (translucent) {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
}

// The receivers shaded with the shadow map, only over the parts of the screen where a shadow
// can fall: on a software rasteriser the shadow lookup costs as much per pixel as the rest of
// the frame's shading, so the whole ground may not pay for it. Drawn first, with depth: the
// same receivers drawn again plainly then fail the depth test on these pixels (the same
// positions, invariant), and what stands on them still covers them. Drawn later, over a depth
// buffer already filled, the first lookup would wait for the rasteriser to finish the whole
// pass instead of only the shadow map.
void SceneRenderer::DrawShadows(const SceneFrame& frame, const std::vector<MeshBatch>& batches, TextureCache& textures) {
    const std::vector<ScreenArea>& areas = frame.shadow.areas;
    if (areas.empty()) return;
    // Every receiver in one buffer of their own, uploaded once: writing the mesh buffer again
    // would wait for the rasteriser to finish the draws still reading it.
    receiverVertexData_.clear();
    receiverIndexData_.clear();
    struct Range {
        const MeshBatch* batch;
        std::size_t first, count;
    };
    std::vector<Range> ranges;
    for (const MeshBatch& batch : batches) {
        if (!batch.receivesShadows || batch.translucent || batch.indices.empty()) continue;
        const auto base = static_cast<std::uint32_t>(receiverVertexData_.size());
        ranges.push_back({&batch, receiverIndexData_.size(), batch.indices.size()});
        receiverVertexData_.insert(receiverVertexData_.end(), batch.vertices.begin(), batch.vertices.end());
        for (const std::uint32_t index : batch.indices) receiverIndexData_.push_back(base + index);
    }
    if (ranges.empty()) return;
    glBindVertexArray(receiverVao_);
    glBindBuffer(GL_ARRAY_BUFFER, receiverVertices_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(receiverVertexData_.size() * sizeof(BatchVertex)),
                 receiverVertexData_.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(receiverIndexData_.size() * sizeof(std::uint32_t)),
                 receiverIndexData_.data(), GL_STREAM_DRAW);

    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glEnable(GL_SCISSOR_TEST);
    auto pixel = [](float ndc, GLint origin, GLint size) {
        return origin + static_cast<GLint>(std::floor((ndc * 0.5f + 0.5f) * static_cast<float>(size)));
    };
    for (const Range& range : ranges) {
        const unsigned texture = range.batch->texture.empty() ? 0 : textures.Get(range.batch->texture).id;
        if (texture) {
            shadedTexturedMeshProgram_.Use();
            glBindTexture(GL_TEXTURE_2D, texture);
        } else {
            shadedPlainMeshProgram_.Use();
        }
        for (const ScreenArea& area : areas) {
            const GLint x0 = pixel(area.x0, viewport[0], viewport[2]), y0 = pixel(area.y0, viewport[1], viewport[3]);
            const GLint x1 = pixel(area.x1, viewport[0], viewport[2]) + 1, y1 = pixel(area.y1, viewport[1], viewport[3]) + 1;
            glScissor(x0, y0, x1 - x0, y1 - y0);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.count), GL_UNSIGNED_INT,
                           Offset(range.first * sizeof(std::uint32_t)));
        }
    }
    glFlush();
    glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::UseShadowMap(const SceneFrame& frame, unsigned shadowMap) {
    const SunShadow& shadow = frame.shadow;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    for (const GlProgram* program : {&shadedPlainMeshProgram_, &shadedTexturedMeshProgram_}) {
        program->Use();
        glUniform1i(program->Uniform("uShadowMap"), 1);
        glUniformMatrix4fv(program->Uniform("uShadowLookup"), 1, GL_FALSE, shadow.lookup.m);
        SetVec3(program->Uniform("uToLight"), shadow.toLight);
        SetColor(program->Uniform("uSun"), frame.lightColor);
        SetColor(program->Uniform("uAmbient"), frame.environment.ambientLight);
        glUniform1f(program->Uniform("uShadowTexel"), shadow.texelMetres);
    }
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
