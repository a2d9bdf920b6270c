/*
 * Draws the UI batch with one vertex array, one buffer and four shader programs, picked per draw
 * by two flags, textured and rounded. Create builds the programs and records the vertex layout
 * once. Draw then sets the blend state, gives each program the screen size, lets the draw list
 * rearrange the batch, uploads its vertices and issues its draws in order. That order must be
 * kept, since nothing tests depth and later pieces blend over earlier ones.
 */
#include "render/UiRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <string>
#include <vector>

#include "render/TextureCache.h"

namespace render {
namespace {

// Pixels count from the top left with y down, while clip space has y up: on an 800 by 600 screen,
// (0, 0) goes to (-1, 1) and (800, 600) to (1, -1).
const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec3 aShape;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
out vec3 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// vShape: half width, half height, corner radius. The rounded box's signed distance gives a
// one-pixel soft edge. Built four times, plain or TEXTURED and square or ROUNDED, as a software
// rasteriser runs both sides of a branch for every pixel: panels, the most pixels, never pay
// for a texture fetch, and square panels and text, most of the rest, never for the distance.
const char* kFragmentBody = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
in vec3 vShape;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
#ifdef TEXTURED
    vec4 c = vColor * texture(uTexture, vUv);
#else
    vec4 c = vColor;
#endif
#ifdef ROUNDED
    vec2 q = abs(vLocal) - vShape.xy + vShape.z;
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vShape.z;
    c.a *= clamp(0.5 - d, 0.0, 1.0);
#endif
    fragColor = c;
}
)";

const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

std::unique_ptr<UiRenderer> UiRenderer::Create(std::string& error) {
    std::unique_ptr<UiRenderer> r(new UiRenderer);
    for (int textured = 0; textured < 2; ++textured) {
        for (int rounded = 0; rounded < 2; ++rounded) {
            // The #version line has to come before the rest of the source, and the defines before
            // the body that tests them.
            const std::string source = std::string("#version 330 core\n") + (textured ? "#define TEXTURED\n" : "") +
                                       (rounded ? "#define ROUNDED\n" : "") + kFragmentBody;
            // On failure the half-built renderer is destroyed with vao_ and buffer_ still 0, which
            // the GL delete calls ignore.
            if (!r->programs_[textured][rounded].Build(kVertex, source.c_str(), error)) return nullptr;
        }
    }
    glGenVertexArrays(1, &r->vao_);
    glBindVertexArray(r->vao_);
    glGenBuffers(1, &r->buffer_);
    // Each glVertexAttribPointer call below records the buffer bound at that moment in the vertex
    // array, so this bind must come first.
    glBindBuffer(GL_ARRAY_BUFFER, r->buffer_);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, r)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, localX)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(UiVertex, halfWidth)));
    glBindVertexArray(0);
    return r;
}

UiRenderer::~UiRenderer() {
    glDeleteVertexArrays(1, &vao_);
    glDeleteBuffers(1, &buffer_);
}

void UiRenderer::Draw(const UiBatch& batch, int width, int height) {
    if (batch.vertices().empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that it adds up as coverage: 0.5 over an opaque 1 gives 0.5 + 1
    // * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const auto screenWidth = static_cast<float>(width), screenHeight = static_cast<float>(height);
    // Uniforms belong to a program, so all four need the size, and each must be in use while it is
    // set.
    for (const auto& byShape : programs_) {
        for (const GlProgram& program : byShape) {
            program.Use();
            glUniform2f(program.Uniform("uScreen"), screenWidth, screenHeight);
            glUniform1i(program.Uniform("uTexture"), 0);
        }
    }
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    drawList_.Build(batch);
    const std::vector<UiVertex>& vertices = drawList_.vertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(UiVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    const GlProgram* current = &programs_[1][1];  // the last one Use()d above
    for (const UiDraw& draw : drawList_.draws()) {
        const GlProgram* program = &programs_[draw.texture ? 1 : 0][draw.rounded ? 1 : 0];
        if (program != current) {
            program->Use();
            current = program;
        }
        if (draw.texture) glBindTexture(GL_TEXTURE_2D, draw.texture);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(draw.firstVertex), static_cast<GLsizei>(draw.vertexCount));
    }
    glBindVertexArray(0);
    // A depth clear obeys this mask too, so leaving it off would keep later clears and passes from
    // writing depth.
    glDepthMask(GL_TRUE);
}

}  // namespace render
