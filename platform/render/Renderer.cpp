#include "render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <utility>

#include "desktop/Window.h"
#include "engine/Log.h"
#include "engine/scene3d/FadeOverlay.h"
#include "render/FontLibrary.h"
#include "render/FrameChange.h"
#include "render/GlProgram.h"
#include "render/MeshBatch.h"
#include "render/ProgramBinaries.h"
#include "render/SceneFrame.h"
#include "render/SceneRenderer.h"
#include "render/SceneTarget.h"
#include "render/TextureCache.h"
#include "render/UiBatcher.h"
#include "render/UiRenderer.h"

namespace render {
namespace {

constexpr const char* kWarmUpTexture = "(warm-up)";

// The UI's textures and fonts on the GPU; font atlases are uploaded the first time they are used
// and their CPU copy freed, and again into the same texture when a text baked more scripts in.
class GpuUiResources : public UiResources {
public:
    GpuUiResources(TextureCache& textures, FontLibrary& fonts) : textures_(textures), fonts_(fonts) {}

    UiTexture Sprite(const std::string& name) override { return textures_.Get(name, false); }
    void ShownSmaller(const std::string& name) override { textures_.Get(name, true); }

    UiFont Font(bool bold, int pixelHeight) override {
        const FontAtlas* atlas = fonts_.Get(bold, pixelHeight);
        if (!atlas) return {};
        Uploaded& uploaded = uploaded_[atlas];
        if (uploaded.version != atlas->version()) {
            uploaded.texture =
                textures_.UploadCoverage(atlas->width(), atlas->height(), atlas->TakeCoverage(), uploaded.texture);
            uploaded.version = atlas->version();
        }
        return {atlas, uploaded.texture};
    }

    // Whether an atlas was baked again since it was uploaded: texts batched before that read
    // glyph boxes of its earlier bitmap.
    bool AnyFontRebaked() const {
        return std::any_of(uploaded_.begin(), uploaded_.end(),
                           [](const auto& entry) { return entry.first->version() != entry.second.version; });
    }

private:
    struct Uploaded {
        unsigned texture = 0;
        int version = 0;  // of the atlas's bitmap in the texture
    };
    TextureCache& textures_;
    FontLibrary& fonts_;
    std::unordered_map<const FontAtlas*, Uploaded> uploaded_;
};

void AddCameraFade(UiBatch& batch, float width, float height) {
    const engine::FadeOverlay& fade = engine::FadeOverlay::Current();
    if (fade.active && fade.alpha > 0) {
        batch.AddQuad({{0, 0}, {width, height}}, {{0, 0}, {1, 1}}, fade.color.WithAlpha(fade.color.a * fade.alpha), 0);
    }
}

void AddOverlay(UiResources& resources, UiBatch& batch, const std::string& text) {
    if (text.empty()) return;
    const PixelRect panel{{8, 8}, {300, 40}};
    batch.AddQuad(panel, {{0, 0}, {1, 1}}, {0, 0, 0, 0.6f}, 0, {panel, 6});
    BatchText(resources, batch, text, 18, {{16, 8}, {296, 40}}, engine::TextAnchor::MiddleLeft, false, false,
              engine::Color::White());
}

// A frame in front of a camera at the origin looking along +z: a plain and a textured mesh, a
// particle, and UI quads plain, textured and in a font's single channel, square and rounded.
SceneFrame WarmUpScene(float aspect) {
    SceneFrame frame;
    frame.hasCamera = true;
    frame.view = Mat4::View({}, {});
    frame.projection = Mat4::Perspective(60, aspect, 0.3f, 1000);
    frame.lightColor = {1, 1, 1};
    for (const char* texture : {"", kWarmUpTexture}) {
        MeshGroup group{engine::PrimitiveMesh::Box, 0, texture, {}};
        MeshInstance instance{};
        const Mat4 model = Mat4::TRS({0, 0, 5}, {}, {1, 1, 1});
        std::copy(std::begin(model.m), std::end(model.m), instance.model);
        NormalMatrix(model, instance.normal);
        std::fill(std::begin(instance.color), std::end(instance.color), 1.0f);
        group.instances.push_back(instance);
        frame.groups.push_back(std::move(group));
    }
    frame.particles.push_back({{0, 0, 4}, 0.5f, {1, 1, 1, 0.5f}});
    return frame;
}

void AddWarmUpQuads(UiBatch& batch, unsigned sprite, unsigned glyphs) {
    const PixelRect rect{{0, 0}, {8, 8}};
    for (unsigned texture : {0u, sprite, glyphs}) {
        batch.AddQuad(rect, {{0, 0}, {1, 1}}, {1, 1, 1, 0.5f}, texture);
        batch.AddQuad(rect, {{0, 0}, {1, 1}}, {1, 1, 1, 0.5f}, texture, {rect, 3});
    }
}

}  // namespace

struct Renderer::Parts {
    Parts(const std::filesystem::path& assetsDir, const FontFiles& fontFiles)
        : textures(assetsDir / "textures"), fonts(fontFiles), resources(textures, fonts) {}
    TextureCache textures;
    FontLibrary fonts;
    GpuUiResources resources;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<UiRenderer> ui;
    SceneTarget target;
    MeshLibrary meshes;
    SceneFrame frame;
    FrameChange change;
    std::chrono::steady_clock::time_point lastChange;  // of the frame last reported changed
    std::vector<MeshBatch> batches;
    UiBatch batch;        // being prepared
    UiBatch drawnBatch;   // of the frame drawn last, for Finish
    bool finishPending = false;
    bool offscreen = false;  // the frame drawn last went to the scene target
    float renderScale = 1;
    int width = 1, height = 1;
    int drawnWidth = 1, drawnHeight = 1;
};

Renderer::Renderer(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::Create(const std::filesystem::path& assetsDir, const FontFiles& fonts,
                                           std::string& error, const std::filesystem::path& programBinaries) {
    auto parts = std::make_unique<Parts>(assetsDir, fonts);
    std::optional<ProgramBinaries> binaries;
    if (!programBinaries.empty()) binaries.emplace(programBinaries);
    GlProgram::UseBinaries(binaries ? &*binaries : nullptr);
    const bool built = BuildPrograms(*parts, error);
    GlProgram::UseBinaries(nullptr);
    if (!built) return nullptr;
    if (binaries) {
        engine::Log::Info("Shader programs: ", binaries->found(), " loaded from their binaries, ", binaries->kept(),
                          " built and kept in ", programBinaries.string());
    }
    return std::unique_ptr<Renderer>(new Renderer(std::move(parts)));
}

bool Renderer::BuildPrograms(Parts& parts, std::string& error) {
    parts.scene = SceneRenderer::Create(error);
    if (!parts.scene) return false;
    parts.ui = UiRenderer::Create(error);
    if (!parts.ui) return false;
    return parts.target.Build(error);
}

bool Renderer::Prepare(int width, int height, const std::string& overlayText) {
    Parts& p = *parts_;
    p.width = width;
    p.height = height;
    CollectScene(width, height, p.frame);
    p.batch.Clear();
    BatchCanvases(p.resources, p.batch);
    if (p.resources.AnyFontRebaked()) {  // a text asked for a script its atlas lacked: batched again
        p.batch.Clear();
        BatchCanvases(p.resources, p.batch);
    }
    AddCameraFade(p.batch, static_cast<float>(width), static_cast<float>(height));
    AddOverlay(p.resources, p.batch, overlayText);
    if (!p.change.Update(p.frame, p.batch, width, height)) return false;  // the batches still hold this frame
    BuildBatches(p.frame, p.meshes, p.batches);
    const auto now = std::chrono::steady_clock::now();
    if (p.frame.pageFrameRate > 0 &&
        now - p.lastChange < std::chrono::duration<float>(0.9f / p.frame.pageFrameRate)) {
        p.change.Invalidate();  // shown with the next frame that may be drawn, moved or not
        return false;
    }
    p.lastChange = now;
    return true;
}

void Renderer::Invalidate() { parts_->change.Invalidate(); }

void Renderer::SetRenderScale(float scale) { parts_->renderScale = std::clamp(scale, 0.5f, 1.0f); }

void Renderer::Draw() {
    Parts& p = *parts_;
    Finish();
    // The 3D pass goes offscreen, with its depth buffer; Finish copies it into the window.
    const int sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(p.width) * p.renderScale)));
    const int sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(p.height) * p.renderScale)));
    p.offscreen = p.target.Bind(sceneWidth, sceneHeight);
    // Drawn into the window when the target fails: there, only at the window's size.
    if (p.offscreen) {
        glViewport(0, 0, sceneWidth, sceneHeight);
    } else {
        glViewport(0, 0, p.width, p.height);
    }
    glDepthMask(GL_TRUE);
    const engine::Color clear = SkyClearColor(p.frame);
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    p.scene->Draw(p.frame, p.batches, p.textures);
    glFlush();
    std::swap(p.batch, p.drawnBatch);
    p.drawnWidth = p.width;
    p.drawnHeight = p.height;
    p.finishPending = true;
}

void Renderer::Finish() {
    Parts& p = *parts_;
    if (!p.finishPending) return;
    p.finishPending = false;
    // Copying waits for the 3D pass to be rasterised: done here, after the caller's CPU work.
    glViewport(0, 0, p.drawnWidth, p.drawnHeight);
    if (p.offscreen) p.target.CopyToWindow();
    p.ui->Draw(p.drawnBatch, p.drawnWidth, p.drawnHeight);
    glFlush();
}

void Renderer::Present(desktop::Window& window) {
    Finish();
    window.Present();
}

void Renderer::WarmUp(int width, int height) {
    Parts& p = *parts_;
    Finish();
    const RgbaImage white{4, 4, std::vector<std::uint8_t>(4 * 4 * 4, 255)};
    const unsigned sprite = p.textures.Add(kWarmUpTexture, white).id;
    const unsigned glyphs = p.textures.UploadCoverage(4, 4, std::vector<std::uint8_t>(16, 255));
    const SceneFrame frame = WarmUpScene(static_cast<float>(width) / static_cast<float>(std::max(height, 1)));
    std::vector<MeshBatch> batches;
    BuildBatches(frame, p.meshes, batches);
    UiBatch ui;
    AddWarmUpQuads(ui, sprite, glyphs);

    p.offscreen = p.target.Bind(width, height);
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    p.scene->Draw(frame, batches, p.textures);
    // The window's part goes to the back buffer, which the next frame draws over whole.
    if (p.offscreen) p.target.CopyToWindow();
    glViewport(0, 0, width, height);
    p.ui->Draw(ui, width, height);
    glFinish();
}

RgbaImage Renderer::ReadPixels(int width, int height) {
    Finish();
    RgbaImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);  // the window's own pixels, what is presented
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // OpenGL's rows start at the bottom; images start at the top.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = image.pixels.data() + row * static_cast<std::size_t>(y);
        std::uint8_t* b = image.pixels.data() + row * static_cast<std::size_t>(height - 1 - y);
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    // The window has no use for alpha; a PNG viewer would show it.
    for (std::size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

}  // namespace render
