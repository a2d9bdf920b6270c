// The sun's shadow map on the GPU: a depth texture the casters' triangles (SunShadow) are drawn
// into from the sun, before the 3D pass, which then samples it in the receivers' shaders with
// depth comparison and linear filtering (a tap compares two by two texels). Needs a current
// OpenGL 3.3 context.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "render/GlProgram.h"
#include "render/SunShadow.h"

namespace render {

class MeshLibrary;

class ShadowMap {
public:
    // Null (with `error`) when its shader does not build.
    static std::unique_ptr<ShadowMap> Create(std::string& error);
    ~ShadowMap();

    // Draws the frame's casters into the map (made again when the resolution changes) and leaves
    // no framebuffer bound. False, with nothing drawn, when the shadow is off or the driver
    // cannot draw into a depth texture (the receivers are then drawn without it).
    bool Draw(const SunShadow& shadow, const MeshLibrary& meshes);
    unsigned texture() const { return depth_; }

private:
    ShadowMap() = default;
    bool Size(int resolution);
    void Release();

    GlProgram program_;
    unsigned vao_ = 0, vertices_ = 0;
    unsigned framebuffer_ = 0, depth_ = 0;
    int resolution_ = 0;
    bool failed_ = false;
    std::vector<float> triangles_;
};

}  // namespace render
