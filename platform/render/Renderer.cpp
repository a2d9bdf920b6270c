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
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/scene3d/FadeOverlay.h"
#include "engine/scene3d/MeshRenderer.h"
#include "render/FontLibrary.h"
#include "render/FrameChange.h"
#include "render/GlProgram.h"
#include "render/MeshBatch.h"
#include "render/ProgramBinaries.h"
#include "render/SceneFrame.h"
#include "render/SceneRenderer.h"
#include "render/SceneTarget.h"
#include "render/ShadowMap.h"
#include "render/TextureCache.h"
#include "render/UiBatcher.h"
#include "render/UiCover.h"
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

// The fade's alpha scales the colour's own: 0.5 in the colour at a fade of 0.5 gives 0.25.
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

// A frame in front of a camera at the origin looking along +z: a plain and a textured mesh, each
// also as a receiver of the sun's shadow with a caster in the shadow map, a particle, and UI
// quads plain, textured and in a font's single channel, square and rounded.
SceneFrame WarmUpScene(float aspect, const ShadowSettings& shadows) {
    SceneFrame frame;
    frame.hasCamera = true;
    frame.view = Mat4::View({}, {});
    frame.projection = Mat4::Perspective(60, aspect, 0.3f, 1000);
    frame.lightColor = {1, 1, 1};
    const Mat4 model = Mat4::TRS({0, 0, 5}, {}, {1, 1, 1});
    for (const bool receives : {false, true}) {
        for (const char* texture : {"", kWarmUpTexture}) {
            MeshGroup group{engine::PrimitiveMesh::Box, 0, texture, receives, {}};
            MeshInstance instance{};
            std::copy(std::begin(model.m), std::end(model.m), instance.model);
            NormalMatrix(model, instance.normal);
            std::fill(std::begin(instance.color), std::end(instance.color), 1.0f);
            group.instances.push_back(instance);
            frame.groups.push_back(std::move(group));
        }
    }
    if (FitSunShadow({0, 0, 5}, frame.lightDirection, shadows, frame.shadow)) {
        frame.shadow.casters.push_back({engine::PrimitiveMesh::Box, 0, model});
        frame.shadow.areas.push_back({-1, -1, 1, 1});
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
    std::unique_ptr<ShadowMap> shadowMap;
    ShadowSettings shadowSettings;
    bool shadowDrawn = false;  // the shadow map holds the frame prepared last
    SceneTarget target;
    // The page under a full-screen cover (UiCover.h), stage and dimmer included, composed once
    // and copied into the window while the cover stands. At the window's own size it is composed
    // in the scene target itself (the stage under a standing cover does not move, so its own
    // image is not needed meanwhile): this one is made only for a reduced render scale.
    SceneTarget backdrop{false};
    bool backdropInTarget = false;  // the backdrop held is the scene target's pixels
    MeshLibrary meshes;
    SceneFrame frame;
    FrameChange change;
    std::chrono::steady_clock::time_point lastChange;  // of the frame last reported changed
    std::vector<MeshBatch> batches;
    UiBatch batch;        // being prepared
    UiBatch over;         // what the prepared frame draws over its cover
    std::size_t cover = 0;  // the prepared frame's CoverEnd
    bool held = false;      // the prepared frame's page under its cover is the backdrop's
    bool changePending = false;  // a change not yet drawn (held back by the page frame rate)
    bool sceneDirty = true;      // the scene changed since the 3D pass was last drawn
    bool targetHolds = false;    // the scene target holds the last 3D pass drawn
    int targetWidth = 0, targetHeight = 0;
    bool backdropHeld = false;   // the backdrop holds the page under `heldCover`
    std::vector<UiVertex> heldCover;
    std::vector<UiDrawCommand> heldUnder;  // the runs of quads under it when it was composed
    int backdropWidth = 0, backdropHeight = 0;
    UiBatch drawnBatch;   // of the frame drawn last, for Finish (over its cover, if it has one)
    UiBatch drawnUnder;   // under its cover, to be composed into the backdrop by Finish
    bool drawnCovered = false, composeBackdrop = false;
    bool finishPending = false;
    bool offscreen = true;  // the 3D pass goes to the scene target (false once the driver refused it)
    float renderScale = 1;
    int width = 1, height = 1;
    int drawnWidth = 1, drawnHeight = 1;
};

namespace {

// The quad just before `end` among the batch's vertices.
bool SameQuad(const std::vector<UiVertex>& quad, const UiBatch& batch, std::size_t end) {
    return quad.size() == 6 && std::memcmp(quad.data(), &batch.vertices()[end - 6], 6 * sizeof(UiVertex)) == 0;
}

// The runs of quads before `end`: what they are (how many, with which textures), not where
// they are, so a page whose buttons pulse under a popup's dimmer is still the page held, and one
// that shows another text, a new element or another page is not.
std::vector<UiDrawCommand> RunsBefore(const UiBatch& batch, std::size_t end) {
    std::vector<UiDrawCommand> runs;
    for (UiDrawCommand run : batch.commands()) {
        if (run.firstVertex >= end) break;
        run.vertexCount = std::min(run.vertexCount, end - run.firstVertex);
        runs.push_back(run);
    }
    return runs;
}

bool SameRuns(const std::vector<UiDrawCommand>& a, const std::vector<UiDrawCommand>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const UiDrawCommand& x, const UiDrawCommand& y) {
               return x.texture == y.texture && x.firstVertex == y.firstVertex && x.vertexCount == y.vertexCount;
           });
}

}  // namespace

Renderer::Renderer(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}
// Defined here because unique_ptr can only delete Parts where the type is complete.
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
    parts.shadowMap = ShadowMap::Create(error);
    if (!parts.shadowMap) return false;
    return parts.target.Build(error) && parts.backdrop.Build(error);
}

bool Renderer::Prepare(int width, int height, const std::string& overlayText) {
    Parts& p = *parts_;
    p.width = width;
    p.height = height;
    CollectScene(width, height, p.frame, p.shadowSettings);
    p.batch.Clear();
    BatchCanvases(p.resources, p.batch);
    if (p.resources.AnyFontRebaked()) {  // a text asked for a script its atlas lacked: batched again
        p.batch.Clear();
        BatchCanvases(p.resources, p.batch);
    }
    const std::size_t canvasEnd = p.batch.vertices().size();  // the camera fade is no page's cover
    AddCameraFade(p.batch, static_cast<float>(width), static_cast<float>(height));
    AddOverlay(p.resources, p.batch, overlayText);
    // Under a cover that stands as it was, neither the stage nor the page beneath counts: they
    // are the backdrop's. Covers need the scene target (the backdrop is composed from it).
    p.cover = p.offscreen ? CoverEnd(p.batch, canvasEnd, width, height) : 0;
    p.over.Clear();
    if (p.cover) p.over.AppendQuads(p.batch, p.cover, p.batch.vertices().size());
    p.held = p.cover && p.backdropHeld && p.backdropWidth == width && p.backdropHeight == height &&
             SameQuad(p.heldCover, p.batch, p.cover) && SameRuns(p.heldUnder, RunsBefore(p.batch, p.cover - 6));
    const bool changed = p.held ? p.change.UpdateUi(p.over, width, height) : p.change.Update(p.frame, p.batch, width, height);
    if (p.change.sceneChanged()) {
        p.sceneDirty = true;
        BuildBatches(p.frame, p.meshes, p.batches);
        // Drawn now, ahead of the last frame's copy and UI, so the rasteriser has finished it by
        // the time this frame's 3D pass first samples it (which waits for it).
        p.shadowDrawn = p.shadowMap->Draw(p.frame.shadow, p.meshes);
    }
    p.changePending = p.changePending || changed;
    if (!p.changePending) return false;
    const auto now = std::chrono::steady_clock::now();
    if (p.frame.pageFrameRate > 0 &&
        now - p.lastChange < std::chrono::duration<float>(0.9f / p.frame.pageFrameRate)) {
        return false;  // shown with the next frame that may be drawn, moved or not
    }
    p.changePending = false;
    p.lastChange = now;
    return true;
}

void Renderer::Invalidate() { parts_->change.Invalidate(); }

void Renderer::SetRenderScale(float scale) { parts_->renderScale = std::clamp(scale, 0.5f, 1.0f); }

void Renderer::SetShadows(const ShadowSettings& settings) { parts_->shadowSettings = settings; }

void Renderer::Draw() {
    Parts& p = *parts_;
    Finish();
    const int sceneWidth = std::max(1, static_cast<int>(std::lround(static_cast<float>(p.width) * p.renderScale)));
    const int sceneHeight = std::max(1, static_cast<int>(std::lround(static_cast<float>(p.height) * p.renderScale)));
    // The stage that did not move since it was drawn, or stands under a held cover, keeps its image.
    const bool sameTarget = p.targetHolds && p.targetWidth == sceneWidth && p.targetHeight == sceneHeight;
    if (!p.held && (p.sceneDirty || !sameTarget)) DrawScene(sceneWidth, sceneHeight);
    p.drawnCovered = p.cover > 0;
    p.composeBackdrop = p.drawnCovered && !p.held;
    p.drawnUnder.Clear();
    if (p.composeBackdrop) {
        p.drawnUnder.AppendQuads(p.batch, 0, p.cover);
        p.heldCover.assign(p.batch.vertices().begin() + static_cast<std::ptrdiff_t>(p.cover - 6),
                           p.batch.vertices().begin() + static_cast<std::ptrdiff_t>(p.cover));
        p.heldUnder = RunsBefore(p.batch, p.cover - 6);
    }
    std::swap(p.drawnCovered ? p.over : p.batch, p.drawnBatch);
    p.drawnWidth = p.width;
    p.drawnHeight = p.height;
    p.finishPending = true;
}

void Renderer::DrawScene(int sceneWidth, int sceneHeight) {
    Parts& p = *parts_;
    // The 3D pass goes offscreen, with its depth buffer; Finish copies it into the window.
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
    p.scene->Draw(p.frame, p.batches, p.textures, p.shadowDrawn ? p.shadowMap->texture() : 0);
    glFlush();
    p.sceneDirty = false;
    p.targetHolds = p.offscreen;
    p.targetWidth = sceneWidth;
    p.targetHeight = sceneHeight;
}

void Renderer::Finish() {
    Parts& p = *parts_;
    if (!p.finishPending) return;
    p.finishPending = false;
    // Copying waits for the 3D pass to be rasterised: done here, after the caller's CPU work.
    glViewport(0, 0, p.drawnWidth, p.drawnHeight);
    if (p.composeBackdrop) {
        p.composeBackdrop = false;
        const bool inTarget = p.targetHolds && p.targetWidth == p.drawnWidth && p.targetHeight == p.drawnHeight;
        const bool bound = inTarget ? p.target.Bind(p.drawnWidth, p.drawnHeight)
                                    : p.backdrop.Bind(p.drawnWidth, p.drawnHeight);
        if (bound) {
            if (inTarget) {
                p.targetHolds = false;  // the stage's image is the page's now: drawn again uncovered
                glDisable(GL_DEPTH_TEST);  // the page lies over the stage, whatever its depths
            } else {
                p.target.CopyHere();
            }
            p.backdropInTarget = inTarget;
            p.ui->Draw(p.drawnUnder, p.drawnWidth, p.drawnHeight);
            p.backdropHeld = true;
            p.backdropWidth = p.drawnWidth;
            p.backdropHeight = p.drawnHeight;
        } else {
            p.backdropHeld = false;
            p.offscreen = false;  // no covers from now on: drawn as a whole
        }
    }
    if (p.drawnCovered && p.backdropHeld) {
        (p.backdropInTarget ? p.target : p.backdrop).CopyToWindow();
    } else if (p.offscreen) {
        p.target.CopyToWindow();
    }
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
    const SceneFrame frame =
        WarmUpScene(static_cast<float>(width) / static_cast<float>(std::max(height, 1)), p.shadowSettings);
    std::vector<MeshBatch> batches;
    BuildBatches(frame, p.meshes, batches);
    UiBatch ui;
    AddWarmUpQuads(ui, sprite, glyphs);

    const unsigned shadowMap = p.shadowMap->Draw(frame.shadow, p.meshes) ? p.shadowMap->texture() : 0;
    p.shadowDrawn = false;  // the map now holds the warm-up's caster; the next Prepare draws it again
    p.offscreen = p.target.Bind(width, height);
    p.targetHolds = false;
    if (p.backdropInTarget) p.backdropHeld = false;  // drawn over: composed again
    glViewport(0, 0, width, height);
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    p.scene->Draw(frame, batches, p.textures, shadowMap);
    // The window's part goes to the back buffer, which the next frame draws over whole.
    if (p.offscreen) p.target.CopyToWindow();
    glViewport(0, 0, width, height);
    p.ui->Draw(ui, width, height);
    glFinish();
}

void Renderer::SceneLoaded(bool played) {
    Parts& p = *parts_;
    p.backdropHeld = false;  // a new scene's page is not the one held
    if (!played) return;
    // Hidden ones too: a level's layout waits inactive until its run starts.
    for (const engine::MeshRenderer* mesh : engine::GameObject::FindObjectsOfType<engine::MeshRenderer>(true)) {
        if (!mesh->texture.empty()) p.textures.Get(mesh->texture);
    }
    FetchCanvasResources(p.resources);
}

// Call it between Draw and Present, since a buffer swap leaves the back buffer's contents
// undefined.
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
    // Swaps rows from the outside in; with a height of 5, rows 0 and 4 then 1 and 3 trade places
    // and row 2 stays.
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
