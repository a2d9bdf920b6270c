// Draws one frame of the loaded scenes: the 3D pass, the canvases, the camera fade over
// everything, and an optional text overlay (frame times) in the top-left corner.
// Needs a current OpenGL 3.3 context; textures come from the assets folder, fonts from the system.
//
// A frame is prepared on the CPU (what to draw, read from the scenes), drawn, and presented.
// Draw hands the 3D pass to the GPU and returns at once; Present copies it into the window,
// draws the UI over it and shows the result. Callers run the next frame's game step and Prepare
// between the two, so on a software rasteriser that CPU work overlaps the 3D pass's
// rasterisation instead of adding to it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "render/Image.h"
#include "render/SunShadow.h"
#include "render/SystemFonts.h"

namespace desktop {
class Window;
}

namespace render {

class Renderer {
public:
    // Null (with a one-line `error`) when a shader does not build. With a `programBinaries`
    // folder, the shader programs load from the binaries kept there by an earlier start, and
    // those built from source are kept there (see ProgramBinaries).
    static std::unique_ptr<Renderer> Create(const std::filesystem::path& assetsDir, const FontFiles& fonts,
                                            std::string& error, const std::filesystem::path& programBinaries = {});
    ~Renderer();

    // Reads the loaded scenes for a framebuffer of width x height pixels (and, in the ride, draws
    // the sun's shadow map for them, which the GPU works on meanwhile). False when the frame
    // would look the same as the one prepared before it (FrameChange): it need not be drawn.
    // Also false sooner than the camera's pageFrameRate allows after the last frame that was not.
    bool Prepare(int width, int height, const std::string& overlayText = {});
    // The 3D pass's resolution as a share of the window's (0.5 to 1), stretched to the window
    // under the UI, which keeps the window's: fewer pixels for the rasteriser to shade.
    void SetRenderScale(float scale);
    // The sun's shadow map's resolution, square and caster distance (SunShadow); a resolution
    // of 0 leaves it out, and the blob shadows stand in. Set before WarmUp.
    void SetShadows(const ShadowSettings& settings);
    // The next Prepare reports a change (the window's contents were lost or uncovered).
    void Invalidate();
    // Submits the prepared frame's 3D pass (finishing first a frame drawn and not presented).
    void Draw();
    // Finishes the frame drawn last (its copy into the window and its UI) and shows it.
    void Present(desktop::Window& window);
    // Draws, out of sight, a frame that uses every program with every kind of texture and state
    // the game's frames use, and waits for it: a software rasteriser builds its shader variants
    // on first use (over 100 ms in a level's first frames), so this runs while a still page is
    // shown and not in play. The window's contents are left as they were presented.
    void WarmUp(int width, int height);
    // Called as a scene finishes loading; the page held under a cover is let go. For a scene
    // that is `played` (a run), loads now what it will draw, hidden parts included (the level's
    // layout waiting for its run, popups, cards): the textures of their meshes and every sprite
    // and font size of their canvases, so decoding an image or baking a font never stalls a frame
    // of play. A page loads what it shows as it shows it: a popup's first frame may take a few
    // milliseconds longer, which a page at its own frame rate does not show, and the atlases of
    // texts never shown cost no memory.
    void SceneLoaded(bool played);
    // The frame drawn last as the window will show it, top row first.
    RgbaImage ReadPixels(int width, int height);

private:
    void Finish();  // the window's part of the frame drawn last, once
    void DrawScene(int sceneWidth, int sceneHeight);  // the 3D pass into the scene target

    struct Parts;
    static bool BuildPrograms(Parts& parts, std::string& error);
    explicit Renderer(std::unique_ptr<Parts> parts);
    std::unique_ptr<Parts> parts_;
};

}  // namespace render
