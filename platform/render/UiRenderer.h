// Draws a UiBatch over the frame: alpha-blended, no depth, one draw per texture run (split where
// the shader changes: plain-colour or textured, square or rounded), rounded corners masked in
// the fragment shader. Needs a current OpenGL 3.3 context.
#pragma once

#include <memory>
#include <string>

#include "render/GlProgram.h"
#include "render/UiBatch.h"

namespace render {

class TextureCache;

class UiRenderer {
public:
    static std::unique_ptr<UiRenderer> Create(std::string& error);
    ~UiRenderer();

    void Draw(const UiBatch& batch, int width, int height, const TextureCache& textures);

private:
    UiRenderer() = default;
    GlProgram programs_[2][2];  // [textured][rounded]
    unsigned vao_ = 0, buffer_ = 0;
};

}  // namespace render
