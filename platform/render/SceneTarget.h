// The offscreen framebuffer the 3D pass draws into: a colour texture laid out like the
// window's pixels, and a 32-bit float depth buffer. The window itself has no depth buffer;
// the 3D pass is copied into it and the UI drawn over the copy.
//
// Measured on Mesa's software rasteriser: the benchmark frame costs fewer instructions this
// way, copy included, than drawn straight into the window with its own depth buffer (132
// against 143 million), and float depth is the cheapest of the 16-, 24- and 32-bit depths tried.
#pragma once

#include <string>

#include "render/GlProgram.h"

namespace render {

class SceneTarget {
public:
    // Without `depth`, a colour target only (the page held under a cover is composed in one).
    explicit SceneTarget(bool depth = true) : withDepth_(depth) {}
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;
    ~SceneTarget();

    // False (with a one-line `error`) when the copying shader does not build.
    bool Build(std::string& error);
    // Binds the target for drawing at width x height pixels, made again when the size changes.
    // False, with one error logged the first time, when the driver cannot draw into it; the
    // caller then draws into the window, without depth testing.
    bool Bind(int width, int height);
    // Copies what was drawn into the window's framebuffer, and leaves that bound. The copy is
    // a screen-sized quad sampling one texel per pixel, which the software rasteriser turns into
    // a plain memory copy (glBlitFramebuffer takes its slow general path instead).
    void CopyToWindow() const;
    // The same copy into the framebuffer bound now (another target), which stays bound.
    void CopyHere() const;

private:
    void Release();

    GlProgram copy_;
    unsigned copyVao_ = 0;
    unsigned framebuffer_ = 0, colour_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
    bool withDepth_;
    bool failed_ = false;  // refused once: not asked again
};

}  // namespace render
