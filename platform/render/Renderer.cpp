#include "render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <unordered_map>

#include "render/FontLibrary.h"
#include "render/MeshBatch.h"
#include "render/RenderScale.h"
#include "render/SceneFrame.h"
#include "render/SceneRenderer.h"
#include "render/TextureCache.h"
#include "render/UiBatcher.h"
#include "render/UiRenderer.h"
#ifdef RAMPLINE_HAS_TWEEN
#include "tween/CameraFade.h"
#endif

namespace render {
namespace {

// The UI's textures and fonts on the GPU; font atlases are uploaded the first time they are used.
class GpuUiResources : public UiResources {
public:
    GpuUiResources(TextureCache& textures, FontLibrary& fonts) : textures_(textures), fonts_(fonts) {}

    UiTexture Sprite(const std::string& name) override { return textures_.Get(name); }

    UiFont Font(bool bold, int pixelHeight) override {
        const FontAtlas* atlas = fonts_.Get(bold, pixelHeight);
        if (!atlas) return {};
        auto it = uploaded_.find(atlas);
        if (it == uploaded_.end()) {
            it = uploaded_.emplace(atlas, textures_.Upload({atlas->width(), atlas->height(), atlas->rgba()}, false)).first;
        }
        return {atlas, it->second};
    }

private:
    TextureCache& textures_;
    FontLibrary& fonts_;
    std::unordered_map<const FontAtlas*, unsigned> uploaded_;
};

void AddCameraFade([[maybe_unused]] UiBatch& batch, [[maybe_unused]] float width, [[maybe_unused]] float height) {
#ifdef RAMPLINE_HAS_TWEEN
    const auto& fade = tween::CameraFade::Current();
    if (fade.active && fade.alpha > 0) {
        batch.AddQuad({{0, 0}, {width, height}}, {{0, 0}, {1, 1}}, fade.color.WithAlpha(fade.color.a * fade.alpha), 0);
    }
#endif
}

void AddOverlay(UiResources& resources, UiBatch& batch, const std::string& text) {
    if (text.empty()) return;
    const PixelRect panel{{8, 8}, {300, 40}};
    batch.AddQuad(panel, {{0, 0}, {1, 1}}, {0, 0, 0, 0.6f}, 0, {panel, 6});
    BatchText(resources, batch, text, 18, {{16, 8}, {296, 40}}, engine::TextAnchor::MiddleLeft, false, false,
              engine::Color::White());
}

// The colour and depth the 3D pass draws into when it runs below the window's resolution.
class Offscreen {
public:
    Offscreen() = default;
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;
    ~Offscreen() {
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
    }

    // Binds it for drawing, reallocated only when the size differs from the last frame's.
    void Bind(int width, int height) {
        if (!framebuffer_) {
            glGenFramebuffers(1, &framebuffer_);
            glGenRenderbuffers(1, &color_);
            glGenRenderbuffers(1, &depth_);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        if (width != width_ || height != height_) {
            width_ = width;
            height_ = height;
            glBindRenderbuffer(GL_RENDERBUFFER, color_);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
            glBindRenderbuffer(GL_RENDERBUFFER, depth_);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
            glBindRenderbuffer(GL_RENDERBUFFER, 0);
        }
    }

    // Stretches it over the window's framebuffer, filtered, and leaves the window bound.
    void BlitToWindow(int windowWidth, int windowHeight) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, windowWidth, windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

private:
    unsigned framebuffer_ = 0, color_ = 0, depth_ = 0;
    int width_ = 0, height_ = 0;
};

void ClearTarget(int width, int height) {
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

struct Renderer::Parts {
    explicit Parts(const std::filesystem::path& assetsDir)
        : textures(assetsDir / "textures"), fonts(assetsDir / "fonts"), resources(textures, fonts) {}
    TextureCache textures;
    FontLibrary fonts;
    GpuUiResources resources;
    std::unique_ptr<SceneRenderer> scene;
    std::unique_ptr<UiRenderer> ui;
    MeshLibrary meshes;
    SceneFrame frame;
    std::vector<MeshBatch> batches;
    UiBatch batch;
    int width = 1, height = 1;
    bool adaptive = false;
    RenderScaleController scaleController;
    double scale = 1;  // the prepared frame's
    std::chrono::steady_clock::time_point lastPrepare;
    bool prepared = false;  // lastPrepare is set
    Offscreen offscreen;
};

Renderer::Renderer(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::Create(const std::filesystem::path& assetsDir, std::string& error) {
    auto parts = std::make_unique<Parts>(assetsDir);
    parts->scene = SceneRenderer::Create(error);
    if (!parts->scene) return nullptr;
    parts->ui = UiRenderer::Create(error);
    if (!parts->ui) return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(std::move(parts)));
}

void Renderer::SetAdaptiveScale(bool on) {
    parts_->adaptive = on;
    if (!on) parts_->scale = 1;
}

double Renderer::renderScale() const { return parts_->scale; }

void Renderer::Prepare(int width, int height, const std::string& overlayText) {
    Parts& p = *parts_;
    p.width = width;
    p.height = height;
    // Prepare to Prepare is the whole frame as the player sees it: game step, drawing and the
    // wait for the previous frame's rasterisation.
    const auto now = std::chrono::steady_clock::now();
    if (p.adaptive && p.prepared) {
        const double ms = std::chrono::duration<double, std::milli>(now - p.lastPrepare).count();
        p.scale = p.scaleController.AddFrame(ms, std::chrono::duration<double>(now.time_since_epoch()).count());
    }
    p.lastPrepare = now;
    p.prepared = true;
    CollectScene(static_cast<float>(width) / static_cast<float>(height), p.frame);
    BuildBatches(p.frame, p.meshes, p.batches);
    p.batch.Clear();
    BatchCanvases(p.resources, p.batch);
    AddCameraFade(p.batch, static_cast<float>(width), static_cast<float>(height));
    AddOverlay(p.resources, p.batch, overlayText);
}

void Renderer::Draw() {
    Parts& p = *parts_;
    if (p.scale < 1) {
        const int width = std::max(1, static_cast<int>(std::lround(p.width * p.scale)));
        const int height = std::max(1, static_cast<int>(std::lround(p.height * p.scale)));
        p.offscreen.Bind(width, height);
        ClearTarget(width, height);
        p.scene->Draw(p.frame, p.batches, p.textures);
        p.offscreen.BlitToWindow(p.width, p.height);  // covers every pixel: no clear needed
        glViewport(0, 0, p.width, p.height);
    } else {
        ClearTarget(p.width, p.height);
        p.scene->Draw(p.frame, p.batches, p.textures);
    }
    p.ui->Draw(p.batch, p.width, p.height, p.textures);
    glFlush();
}

RgbaImage Renderer::ReadPixels(int width, int height) const {
    RgbaImage image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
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
