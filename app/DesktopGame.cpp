// The desktop game: a window on the game session, driven frame by frame like the headless
// loop but on real time, with input, sound and the renderer. Also the screenshot mode (fixed
// 1/60 s steps of game time, then a PNG), the frame-time overlay, the render benchmark and the
// level benchmark (the same fixed steps, frames timed by phase).
#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>

#include "FramePacer.h"
#include "GameSession.h"
#include "HeldKeys.h"
#include "LevelBenchmark.h"
#include "RamplineVersion.h"
#include "ReplayRun.h"
#include "ScreenshotKey.h"
#include "SdlKeyEvents.h"
#include "WebPacing.h"
#include "desktop/DesktopInput.h"
#include "desktop/EventPump.h"
#include "desktop/MixerAudioBackend.h"
#include "desktop/SdlClipboard.h"
#include "desktop/Window.h"
#include "device/InGameShareSheet.h"
#include "device/InGameToast.h"
#include "engine/Application.h"
#include "engine/DisplaySettings.h"
#include "engine/Input.h"
#include "engine/Toasts.h"
#include "engine/WallClock.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "gameplay/RunTape.h"
#include "progress/SceneNames.h"
#include "render/FrameTimes.h"
#include "render/Image.h"
#include "render/RenderBenchmark.h"
#include "render/Renderer.h"
#include "render/SystemFonts.h"
#include "ui/SceneKit.h"

namespace app {
namespace {

// The scenes a player rides in, whose frames must never stall.
bool IsRide(const std::string& scene) {
    return scene == game::scenes::kIngameLevels || scene == game::scenes::kIngameFreeRoam ||
           scene == game::scenes::kProvingGround;
}

using Clock = std::chrono::steady_clock;

// Taken during static initialisation, as near to the launch of the process as the game gets.
const Clock::time_point g_launch = Clock::now();

constexpr float kScreenshotStep = 1.0f / 60.0f;
constexpr float kLongestFrame = 0.1f;  // a stall (a dragged window) is not replayed as game time

// The share sheet and toasts in the game's colours.
device::OverlayStyle GameOverlayStyle() {
    namespace palette = game::ui::palette;
    device::OverlayStyle style;
    style.panel = palette::kPanel;
    style.panel.a = 1;  // opaque: the page must not show through the message
    style.text = palette::kText;
    style.mutedText = palette::kMuted;
    style.accent = palette::kAccent;
    style.accentText = palette::kNight;
    style.secondary = {0.22f, 0.26f, 0.38f};
    style.toast = palette::kNight;
    style.toast.a = 0.92f;
    return style;
}

// F12: the frame just drawn into the pictures folder, and a toast that says where.
void SaveScreenshot(render::Renderer& renderer, int width, int height) {
    const std::filesystem::path folder = PicturesDirectory(engine::Application::persistentDataPath());
    const std::filesystem::path path = ScreenshotPath(folder, engine::WallClock::LocalNow());
    engine::ToastDisplay& toasts = *engine::Engine::Get().devices().toasts;
    if (render::WritePng(path, renderer.ReadPixels(width, height))) {
        engine::Log::Info("Screenshot written: ", path.string());
        toasts.Show("Screenshot saved: " + path.string());
    } else {
        engine::Log::Warning("Screenshot not written: cannot write ", path.string());
        toasts.Show("Screenshot not saved: cannot write " + path.string());
    }
}

// gamecontrollerdb.txt in the data folder maps pads SDL does not know by itself.
void LoadControllerDatabase() {
    const std::filesystem::path file = engine::Application::persistentDataPath() / "gamecontrollerdb.txt";
    std::error_code missing;
    if (!std::filesystem::is_regular_file(file, missing)) return;
    std::string error;
    const int added = desktop::DesktopInput::AddControllerMappings(file, error);
    if (added < 0) {
        engine::Log::Warning("Controller database ", file.string(), " not read: ", error);
    } else {
        engine::Log::Info("Controller database ", file.string(), ": ", added, " mappings");
    }
}

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int RunDesktop(const AppOptions& options, ReplayVerdict* replay) {
    if (options.renderBenchmark) {
        render::BenchmarkOptions bench;
        bench.assetsDir = options.assetsDir;
        bench.width = options.width;
        bench.height = options.height;
        bench.screenshot = options.screenshot;
        return render::RunRenderBenchmark(bench);
    }
    const bool screenshot = !options.screenshot.empty();
    std::optional<LevelBenchmark> bench;
    if (options.benchLevel || options.benchTheme) {
        bench.emplace(options.benchTheme ? std::string("theme ") + kThemeNames[options.theme]
                                         : "level " + std::to_string(options.benchLevel),
                      options.vehicle, options.seconds.value_or(20),
                      options.benchTheme ? LevelBenchmark::kThemeWarmupSeconds : LevelBenchmark::kWarmupSeconds);
    }
    const bool fixedSteps = screenshot || bench;

    desktop::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.fullscreen = options.fullscreen;
    windowOptions.appId = RAMPLINE_APP_ID;
    windowOptions.icon = options.assetsDir / "window_icon.png";
    // A screenshot or benchmark run goes as fast as it can draw; it steps fixed game time and
    // then exits.
    const bool paced = !fixedSteps && !options.uncapped;
    windowOptions.vsync = paced;
    std::string error;
    const std::optional<render::FontFiles> fonts = render::FindSystemFonts(error);
    if (!fonts) {
        std::fprintf(stderr, "rampline: %s\n", error.c_str());
        return 1;
    }
    bool noDisplay = false;
    auto window = desktop::Window::Open(windowOptions, error, noDisplay);
    if (!window) {
        if (noDisplay) {
            std::fprintf(stderr, "rampline: no display to open a window on (%s); run with --headless to play without one\n",
                         error.c_str());
        } else {
            std::fprintf(stderr, "rampline: %s\n", error.c_str());
        }
        return 1;
    }
    // The shader programs' binaries are kept with the player's data: a start that loads them
    // never runs the GLSL compiler, whose built-in library alone is several megabytes.
    const std::filesystem::path dataDir =
        options.dataDir.empty() ? engine::Application::DefaultDataDirectory() : options.dataDir;
    auto renderer =
        render::Renderer::Create(options.assetsDir, *fonts, error, dataDir.empty() ? dataDir : dataDir / "shaders");
    if (!renderer) {
        std::fprintf(stderr, "rampline: the renderer cannot start: %s\n", error.c_str());
        return 1;
    }
    renderer->SetRenderScale(options.renderScale);
    render::ShadowSettings shadows;
    if (options.shadowMap) shadows.resolution = *options.shadowMap;
    if (options.shadowBox) shadows.boxSize = *options.shadowBox;
    if (options.shadowReach) shadows.casterDistance = *options.shadowReach;
    renderer->SetShadows(shadows);
    engine::DeviceServices devices;
    auto audio = std::make_unique<desktop::MixerAudioBackend>(options.assetsDir / "sounds");
    desktop::MixerAudioBackend& sound = *audio;  // owned by the session's engine from here on
    devices.audio = std::move(audio);
    devices.urlOpener = std::make_unique<engine::SystemUrlOpener>();
    devices.shareSheet = std::make_unique<device::InGameShareSheet>(std::make_unique<desktop::SdlClipboard>(),
                                                                     GameOverlayStyle());
    devices.toasts = std::make_unique<device::InGameToast>(GameOverlayStyle());
    auto session = GameSession::Start(options, std::move(devices), error);
    if (!session) {
        std::fprintf(stderr, "rampline: %s\n", error.c_str());
        return 1;
    }

    // The player's window settings, from the settings page or an earlier F11, applied at start
    // and whenever they change (--fullscreen starts fullscreen all the same; an unpaced run
    // keeps vsync off).
    bool fullscreen = engine::DisplaySettings::fullscreen();
    bool vsync = engine::DisplaySettings::vsync();
    if (!fixedSteps && fullscreen) window->SetFullscreen(true);
    if (paced) window->SetVsync(vsync);
    // What a new scene draws is loaded in the frame that loads it (see Renderer::SceneLoaded).
    bool sceneLoaded = true;
    engine::SceneManager::AddSceneLoadedListener([&sceneLoaded](engine::Scene&) { sceneLoaded = true; });
    LoadControllerDatabase();
    desktop::DesktopInput input;
    SdlKeyEvents heldKeyEvents(input);
    HeldKeys holds(options.holds);
    render::FrameTimes recent(120);
    FramePacer pacer(window->RefreshRate());
    double gameSeconds = 0;  // real time stepped so far, for --seconds
    const long long screenshotFrames = std::max(1LL, std::llround(options.after / kScreenshotStep));
    auto last = Clock::now();
    bool drawn = false;  // a frame drawn and not yet presented (see Renderer.h)
    bool screenAwake = false;
    WebPacing pacing;
    long long presentedFrames = 0, frames = 0;
    for (long long frame = 0;; ++frame) {
        const auto start = Clock::now();
        if (!desktop::PumpEvents(*window, input) || session->quitRequested()) break;
        holds.Step(engine::Time::unscaledTime(), heldKeyEvents);
        if (!fixedSteps && engine::DisplaySettings::fullscreen() != fullscreen) {
            fullscreen = !fullscreen;
            window->SetFullscreen(fullscreen);
        }
        if (paced && engine::DisplaySettings::vsync() != vsync) {
            vsync = !vsync;
            window->SetVsync(vsync);
        }
        int width = 0, height = 0;
        window->DrawableSize(width, height);
        engine::Screen::SetSize(width, height);
        session->engine().input().BeginFrame();
        input.Apply(session->engine().input());

        const float realDelta = std::chrono::duration<float>(start - last).count();
        last = start;
        const float step = fixedSteps ? kScreenshotStep : std::clamp(realDelta, 0.0f, kLongestFrame);
        const std::string sceneBefore = bench ? engine::World::Current().activeScene().name() : std::string();
        if (screenshot) pacing.BeforeFrame(step);  // a screenshot shows what the host had answered by then
        session->Frame(step);
        ++frames;
        gameSeconds += step;
        if (sceneLoaded) {
            renderer->SceneLoaded(IsRide(engine::World::Current().activeScene().name()));
            sceneLoaded = false;
        }
        const auto updated = Clock::now();
        if (engine::Application::screenAwake() != screenAwake) {
            screenAwake = engine::Application::screenAwake();
            window->KeepScreenAwake(screenAwake);
        }
        if (window->TakeExposed()) renderer->Invalidate();
        // A frame that looks like the last one is neither drawn nor presented: a still page costs
        // only its game step. Benchmarks draw every frame. A screenshot run draws its first frame
        // (behind the warm-up) and the one it writes, nothing between: the picture is the same, as
        // every frame is prepared from the scene as it stands, and drawing the frames between
        // would take a software rasteriser most of the run.
        const bool changed = renderer->Prepare(width, height, options.showFps ? recent.Summary() : std::string());
        const auto prepared = Clock::now();
        if (drawn) {
            renderer->Present(*window);
            ++presentedFrames;
        }
        drawn = false;
        const auto presented = Clock::now();
        const bool screenshotKey = engine::Input::GetKeyDown(engine::Key::F12);
        const bool shotFrame = frame == 0 || frame + 1 >= screenshotFrames;
        if ((screenshot ? shotFrame : changed || bench) || screenshotKey) {
            renderer->Draw();
            drawn = true;
        }
        if (screenshotKey) SaveScreenshot(*renderer, width, height);
        if (bench) {
            auto ms = [](Clock::time_point from, Clock::time_point to) {
                return std::chrono::duration<double, std::milli>(to - from).count();
            };
            const std::string& scene = engine::World::Current().activeScene().name();
            if (scene != sceneBefore && IsRide(scene)) bench->SceneLoaded(ms(start, updated));
            bench->Add(gameSeconds, {ms(start, updated), ms(updated, prepared), ms(prepared, presented),
                                     ms(presented, Clock::now())});
            if (bench->done() || !session->resultPage().empty()) {
                if (!bench->done()) engine::Log::Warning("level benchmark: the run ended before its measured time");
                std::fputs(bench->Report(width, height).c_str(), stdout);
                return 0;
            }
        }

        if (screenshot && frame + 1 >= screenshotFrames) {
            if (!render::WritePng(options.screenshot, renderer->ReadPixels(width, height))) {
                std::fprintf(stderr, "rampline: cannot write the screenshot %s\n", options.screenshot.string().c_str());
                return 1;
            }
            engine::Log::Info("Screenshot written: ", options.screenshot.string());
            session->EndRun();
            return 0;
        }
        if (frame == 0) {  // the first frame goes on screen at once
            renderer->Present(*window);
            ++presentedFrames;
            drawn = false;
            engine::Log::Info("First frame drawn ", std::lround(MillisecondsSince(g_launch)), " ms after launch");
            sound.OpenDevice();  // after the first frame: probing for a device can be slow
            // While the splash stands still: no shader is built for the first time in play.
            renderer->WarmUp(width, height);
        }
        recent.Add(MillisecondsSince(start));
        if (!bench && options.seconds && gameSeconds >= *options.seconds) break;
        if (replay && replay->over()) break;
        if (paced) std::this_thread::sleep_until(pacer.NextFrameAt(start));
    }
    engine::Log::Info("Frames presented: ", presentedFrames, " of ", frames);
    if (replay) return replay->Conclude();
    // A run left by closing the window ends with its summary and digest too.
    session->EndRun();
    return 0;
}

}  // namespace app
