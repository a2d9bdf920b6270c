// Draws one frame of the loaded scenes: the 3D pass, the canvases, the camera fade over
// everything, and an optional text overlay (frame times) in the top-left corner.
// Needs a current OpenGL 3.3 context; textures and fonts come from the assets folder.
//
// A frame is prepared on the CPU (what to draw, read from the scenes) and then drawn. Draw
// returns once the GPU has the work, so the caller can run the next frame's game step and
// Prepare while the previous frame is still being rasterised, and present it afterwards;
// on a software rasteriser the two halves then share the frame time instead of adding up.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "render/Image.h"

namespace render {

class Renderer {
public:
    // Null (with a one-line `error`) when a shader does not build.
    static std::unique_ptr<Renderer> Create(const std::filesystem::path& assetsDir, std::string& error);
    ~Renderer();

    // Reads the loaded scenes for a framebuffer of width x height pixels.
    void Prepare(int width, int height, const std::string& overlayText = {});
    // Submits the prepared frame to the current framebuffer.
    void Draw();
    // The frame just drawn (before it is presented), top row first.
    RgbaImage ReadPixels(int width, int height) const;

private:
    struct Parts;
    explicit Renderer(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace render
