/*
 * Renders the scene's shadow casters from the sun's side into a depth texture that a later pass
 * can compare against. Draw is the per-frame entry: it has Size provide a texture and framebuffer
 * of the asked resolution, gathers the casters' triangles on the CPU, uploads them and draws depth
 * alone. The GPU objects and the triangle list are kept between frames. Each call, destruction
 * included, needs the GL context current.
 */
#include "render/ShadowMap.h"

#include <epoxy/gl.h>

#include "engine/Log.h"
#include "render/MeshBatch.h"

namespace render {
namespace {

const char* kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * vec4(aPosition, 1.0); }
)";

// Depth only: nothing for the fragment stage to shade.
const char* kDepthFragment = R"(#version 330 core
void main() {}
)";

}  // namespace

std::unique_ptr<ShadowMap> ShadowMap::Create(std::string& error) {
    std::unique_ptr<ShadowMap> map(new ShadowMap);
    if (!map->program_.Build(kDepthVertex, kDepthFragment, error)) return nullptr;
    glGenVertexArrays(1, &map->vao_);
    glBindVertexArray(map->vao_);
    glGenBuffers(1, &map->vertices_);
    glBindBuffer(GL_ARRAY_BUFFER, map->vertices_);
    glEnableVertexAttribArray(0);
    // The vertex array remembers this layout together with the buffer, so Draw can refill the
    // buffer without describing it again.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
    return map;
}

ShadowMap::~ShadowMap() {
    Release();
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &vertices_);
}

void ShadowMap::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteTextures(1, &depth_);
    framebuffer_ = depth_ = 0;
    resolution_ = 0;
}

// Keeps the existing texture while the resolution stays the same, otherwise rebuilds it. A refusal
// by the driver is remembered in failed_, so it is logged once and later calls return false at
// once.
bool ShadowMap::Size(int resolution) {
    if (failed_) return false;
    if (framebuffer_ && resolution == resolution_) return true;
    Release();
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, resolution, resolution, 0, GL_DEPTH_COMPONENT, GL_FLOAT,
                 nullptr);
    // Compared, then filtered: each tap is the lit share of two by two texels. Outside the map
    // everything is lit.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float far[4] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, far);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    // A sample passes when its own depth is at most the stored one: against a stored 0.4, depth
    // 0.3 is lit and 0.6 is shadowed. The border's 1.0 therefore passes any depth up to 1.0.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // There is no colour attachment, so colour output must be off for the framebuffer to count as
    // complete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) {
        engine::Log::Error("The shadow map cannot be drawn on this driver; shadows are left out");
        Release();
        failed_ = true;
        return false;
    }
    resolution_ = resolution;
    return true;
}

// False means no map was drawn for this frame. After true, the window's framebuffer is bound but
// the viewport is still the map's size, so the next pass must set its own.
bool ShadowMap::Draw(const SunShadow& shadow, const MeshLibrary& meshes) {
    if (!shadow.on || !Size(shadow.resolution)) return false;
    BuildCasterTriangles(shadow, meshes, triangles_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, resolution_, resolution_);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // the triangles that face the sun are left out already
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // glClear obeys the depth mask, so writes must be on before it or the last frame's depths
    // would stay.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Without casters the cleared map still counts as drawn: it holds 1.0 throughout, which
    // shadows nothing.
    if (!triangles_.empty()) {
        program_.Use();
        glUniformMatrix4fv(program_.Uniform("uLightViewProjection"), 1, GL_FALSE, shadow.lightViewProjection.m);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vertices_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles_.size() * sizeof(float)), triangles_.data(),
                     GL_STREAM_DRAW);
        // Three floats make a vertex, so 18 floats draw 6 vertices, or two triangles.
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles_.size() / 3));
        glBindVertexArray(0);
    }
    glFlush();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

}  // namespace render
