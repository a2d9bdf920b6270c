/*
 * Builds a fixed 3D and UI scene, runs it through the engine and the renderer for a set number of
 * frames, and prints how long they took. Each pass of the loop steps the game by a constant 1/60
 * s, prepares the new frame, presents the one before and then submits the new one, so a frame
 * reaches the window one pass after it was drawn. The scene depends on loop counters and that
 * constant step alone, not on the clock, which keeps runs comparable. The window has to exist
 * before the renderer, whose creation builds GL programs.
 */
#include "render/RenderBenchmark.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "desktop/DesktopInput.h"
#include "desktop/EventPump.h"
#include "desktop/Window.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/scene3d/Camera.h"
#include "engine/scene3d/Light.h"
#include "engine/scene3d/MeshRenderer.h"
#include "engine/scene3d/RenderSettings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "render/FrameTimes.h"
#include "render/Image.h"
#include "render/Renderer.h"

namespace render {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Counts the ground too, so BuildField adds 1,999 others to it.
constexpr int kMeshes = 2000;
constexpr int kUiElements = 100;

// Turns the camera around the field so every frame differs.
class Orbit : public engine::Component {
protected:
    void Update() override {
        // 10 degrees a second, so about 1/6 of a degree for a step of 1/60 s. The moving view also
        // keeps the renderer from reusing the last 3D image.
        angle_ += 10 * engine::Time::deltaTime();
        const float a = angle_ * engine::kDegToRad;
        transform().SetPosition({std::sin(a) * 70, 28, std::cos(a) * 70});
        // Aimed after the move, as the direction to the centre depends on the new position.
        transform().LookAt({0, 0, 0});
    }

private:
    float angle_ = 0;
};

void BuildField() {
    GameObject& camera = GameObject::Create("Camera");
    camera.AddComponent<engine::Camera>().farClipPlane = 500;
    camera.AddComponent<Orbit>();
    GameObject& sun = GameObject::Create("Sun");
    sun.AddComponent<engine::Light>();
    sun.transform().SetEulerAngles({50, -30, 0});
    GameObject::Create("Environment").AddComponent<engine::RenderSettings>();

    GameObject& ground = GameObject::Create("Ground");
    auto& groundMesh = ground.AddComponent<engine::MeshRenderer>();
    groundMesh.mesh = engine::PrimitiveMesh::Plane;
    groundMesh.color = {0.35f, 0.55f, 0.3f};
    ground.transform().SetLocalScale({200, 1, 200});

    // A 45 x 45 grid less the ground, cycling through the primitives, a model-like nesting
    // of one child per ten objects.
    const int side = 45;
    // Starts at 1 because the ground is the first mesh. The last one, i = 1999, lands at x = 19, z
    // = 44, within the 45 x 45 cells.
    for (int i = 1; i < kMeshes; ++i) {
        const int x = i % side, z = i / side;
        GameObject& go = GameObject::Create("Mesh");
        auto& mesh = go.AddComponent<engine::MeshRenderer>();
        // Holds as long as the plane is none of the enum's values 0 to 4.
        mesh.mesh = static_cast<engine::PrimitiveMesh>(i % 5);  // every kind but the plane
        mesh.color = {0.3f + 0.7f * static_cast<float>(x) / side, 0.4f, 0.3f + 0.7f * static_cast<float>(z) / side};
        // Cells are 2.5 units apart and start at -22.5 * 2.5 = -56.25, so the field ends well
        // inside both the camera's circle of radius 70 and the ground.
        go.transform().SetPosition({(static_cast<float>(x) - side / 2.0f) * 2.5f, 0.6f,
                                    (static_cast<float>(z) - side / 2.0f) * 2.5f});
        go.transform().SetEulerAngles({0, static_cast<float>(i * 17 % 360), 0});
        go.transform().SetLocalScale({1.2f, 1.2f, 1.2f});
    }
}

void BuildUi() {
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    int made = 0;
    // The row has no bound of its own: both loops end once `made` reaches kUiElements, here after
    // 10 rows of 10.
    for (int row = 0; made < kUiElements; ++row) {
        for (int col = 0; col < 10 && made < kUiElements; ++col, ++made) {
            GameObject& go = GameObject::Create("Element", &canvasObject);
            // Steps of 124 by 64 around elements of 112 by 48 leave gaps of 12 and 16, so no two
            // overlap.
            const Vec2 position{-560.0f + 124.0f * static_cast<float>(col), 300.0f - 64.0f * static_cast<float>(row)};
            go.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, position, {112, 48});
            // Of every five elements three are plain panels, the fourth a fill bar and the fifth a
            // text, which mixes textures and shapes within the batch. With ten to a row, each kind
            // keeps to its own columns.
            if (made % 5 == 4) {
                auto& text = go.AddComponent<engine::Text>();
                text.text = "Level " + std::to_string(made);
                text.fontSize = 22;
            } else {
                auto& image = go.AddComponent<engine::Image>();
                image.color = Color{0.1f, 0.1f, 0.15f, 0.7f};
                image.cornerRadius = made % 2 ? 10.0f : 0.0f;
                if (made % 5 == 3) {
                    image.type = engine::Image::Type::Filled;
                    // Runs from empty to full in sixths: element 3 is half full, element 13
                    // completely.
                    image.fillAmount = static_cast<float>(made % 7) / 6.0f;
                    image.color = Color{0.95f, 0.7f, 0.15f};
                }
            }
        }
    }
}

}  // namespace

int RunRenderBenchmark(const BenchmarkOptions& options) {
    std::string error;
    bool noDisplay = false;
    desktop::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.vsync = false;  // measure the frame, not the display's refresh
    // Looked up before the window opens, so a system without usable fonts fails without one
    // flashing up.
    const std::optional<FontFiles> fonts = FindSystemFonts(error);
    if (!fonts) {
        std::fprintf(stderr, "render benchmark: %s\n", error.c_str());
        return 1;
    }
    auto window = desktop::Window::Open(windowOptions, error, noDisplay);
    if (!window) {
        std::fprintf(stderr, "render benchmark: %s\n", error.c_str());
        return 1;
    }
    auto renderer = Renderer::Create(options.assetsDir, *fonts, error);
    if (!renderer) {
        std::fprintf(stderr, "render benchmark: %s\n", error.c_str());
        return 1;
    }
    engine::Engine engine(engine::EngineConfig::Ephemeral());
    BuildField();
    BuildUi();

    desktop::DesktopInput input;
    FrameTimes times;
    // Mean time per frame in each phase: the game's update, the CPU's scene reading and
    // batching, presenting the last frame (its copy into the window and its UI, waiting for
    // their rasterisation) and submitting this one's 3D pass.
    enum Phase { kUpdate, kPrepare, kPresent, kSubmit, kPhases };
    double phaseTotals[kPhases] = {};
    // Declared outside the loop because the screenshot and the printed line use the size of the
    // last frame.
    int width = options.width, height = options.height;
    using Clock = std::chrono::steady_clock;
    auto ms = [](Clock::time_point from, Clock::time_point to) {
        return std::chrono::duration<double, std::milli>(to - from).count();
    };
    bool drawn = false;  // a frame drawn and not yet presented
    for (int frame = 0; frame < options.warmupFrames + options.frames; ++frame) {
        const auto start = Clock::now();
        // Closing the window ends the run early; the frames measured so far are still reported.
        if (!desktop::PumpEvents(*window, input)) break;
        window->DrawableSize(width, height);
        engine::Screen::SetSize(width, height);
        engine.input().BeginFrame();
        input.Apply(engine.input());
        engine.Frame(1.0f / 60);
        const auto updated = Clock::now();
        // The result is ignored on purpose of measuring: Draw follows even when nothing changed,
        // so each pass does its full round.
        renderer->Prepare(width, height);
        const auto prepared = Clock::now();
        // Presenting waits for the previous frame's 3D pass. Coming after update and prepare, it
        // gives the rasteriser that time to finish, and what is left of the wait shows up in this
        // phase.
        if (drawn) renderer->Present(*window);
        const auto presented = Clock::now();
        renderer->Draw();
        drawn = true;
        const auto end = Clock::now();
        // Warm-up frames run in full but are not counted. The four phases share their time stamps,
        // so together they make up the whole frame time.
        if (frame >= options.warmupFrames) {
            times.Add(ms(start, end));
            phaseTotals[kUpdate] += ms(start, updated);
            phaseTotals[kPrepare] += ms(updated, prepared);
            phaseTotals[kPresent] += ms(prepared, presented);
            phaseTotals[kSubmit] += ms(presented, end);
        }
    }
    // Read before the last Present, while the back buffer still holds the frame: ReadPixels first
    // finishes the pending copy and UI. A failed write is reported but leaves the exit code at 0.
    if (drawn && !options.screenshot.empty() && !WritePng(options.screenshot, renderer->ReadPixels(width, height))) {
        std::fprintf(stderr, "render benchmark: cannot write %s\n", options.screenshot.string().c_str());
    }
    if (drawn) renderer->Present(*window);
    // At least 1, so a window closed during the warm-up does not divide by zero.
    const double n = std::max<double>(1, static_cast<double>(times.count()));
    std::printf("render benchmark: %d meshes, %d UI elements, %zu frames at %dx%d: p50 %.2f ms, p95 %.2f ms\n"
                "  mean per frame: update %.2f ms, prepare %.2f ms, present %.2f ms, submit %.2f ms\n",
                kMeshes, kUiElements, times.count(), width, height, times.Percentile(50), times.Percentile(95),
                phaseTotals[kUpdate] / n, phaseTotals[kPrepare] / n, phaseTotals[kPresent] / n,
                phaseTotals[kSubmit] / n);
    return 0;
}

}  // namespace render
