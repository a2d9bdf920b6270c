// Draws a UiBatch over the frame: alpha-blended, no depth, as the UiDrawList arranges it (one
// draw per shader and texture where the order allows), rounded corners masked in the fragment
// shader. Needs a current OpenGL 3.3 context.
#pragma once

#include <memory>
#include <string>

#include "render/GlProgram.h"
#include "render/UiBatch.h"
#include "render/UiDrawList.h"

namespace render {

class UiRenderer {
public:
    static std::unique_ptr<UiRenderer> Create(std::string& error);
    ~UiRenderer();

    void Draw(const UiBatch& batch, int width, int height);

private:
    UiRenderer() = default;
    GlProgram programs_[2][2];  // [textured][rounded]
    unsigned vao_ = 0, buffer_ = 0;
    UiDrawList drawList_;
};

}  // namespace render
