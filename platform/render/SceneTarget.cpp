#include "render/SceneTarget.h"

#include <epoxy/gl.h>

#include "engine/Log.h"

namespace render {
namespace {

// Two triangles over the whole viewport, each pixel's centre on the centre of its own texel.
const char* kCopyVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    const vec2 corners[6] = vec2[6](vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 0), vec2(1, 1), vec2(0, 1));
    vUv = corners[gl_VertexID];
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Nothing but the texture fetch: any arithmetic would cost the copy its fast path.
const char* kCopyFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)";

}  // namespace

bool SceneTarget::Build(std::string& error) {
    if (!copy_.Build(kCopyVertex, kCopyFragment, error)) return false;
    glGenVertexArrays(1, &copyVao_);  // the quad's corners come from gl_VertexID
    return true;
}

SceneTarget::~SceneTarget() {
    Release();
    if (copyVao_) glDeleteVertexArrays(1, &copyVao_);
}

void SceneTarget::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteTextures(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    framebuffer_ = colour_ = depth_ = 0;
    width_ = height_ = 0;
}

bool SceneTarget::Bind(int width, int height) {
    if (failed_ || width <= 0 || height <= 0) return false;  // a minimised window has no pixels
    if (framebuffer_ && width == width_ && height == height_) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        return true;
    }
    Release();
    // An unsized internal format with blue-green-red-alpha bytes lets the driver keep the
    // window's own channel order, so the copy needs no reordering (a sized GL_RGBA8 does not).
    // Nearest sampling clamped to the edge is what the fast copy requires.
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (withDepth_) {
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT32F, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, 0);
    }
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    if (depth_) glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        engine::Log::Error("The 3D pass cannot draw offscreen (framebuffer status ", status,
                           "); it draws into the window without depth testing");
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        Release();
        failed_ = true;
        return false;
    }
    width_ = width;
    height_ = height;
    return true;
}

void SceneTarget::CopyToWindow() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    CopyHere();
}

void SceneTarget::CopyHere() const {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    copy_.Use();
    glUniform1i(copy_.Uniform("uScene"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glBindVertexArray(copyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 6);
}

}  // namespace render
