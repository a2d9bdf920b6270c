// The theme-scale scenes (ThemeScaleScene.h) drawn in a window: the plain theme and the 16x one
// in turn, each for a few hundred frames after a warm-up, with the frame-time percentiles of each
// round and their ratio. Run under Xvfb pinned like the level benchmark:
//   taskset -c 0,1 xvfb-run -a -s "-screen 0 1280x720x24" build/bench/theme_scale_frames [ROUNDS]
// The target: the 16x theme's frame within 1.3 times the plain theme's.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Harness.h"
#include "ThemeScaleScene.h"
#include "desktop/DesktopInput.h"
#include "desktop/EventPump.h"
#include "desktop/Window.h"
#include "engine/Application.h"
#include "engine/AssetsRoot.h"
#include "render/FrameTimes.h"
#include "render/Renderer.h"
#include "render/SystemFonts.h"

namespace {

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kWarmupFrames = 60, kFrames = 300;

struct Round {
    double p50, p95;
    double gameSide;  // mean ms a frame of the engine step and the renderer's Prepare
};

Round Run(desktop::Window& window, render::Renderer& renderer, int copies) {
    harness::Harness h{harness::EngineOnly()};
    themescale::BuildScaleScene(copies);
    desktop::DesktopInput input;
    render::FrameTimes times;
    using Clock = std::chrono::steady_clock;
    bool drawn = false;
    double gameSide = 0;
    for (int frame = 0; frame < kWarmupFrames + kFrames; ++frame) {
        const auto start = Clock::now();
        if (!desktop::PumpEvents(window, input)) break;
        engine::Screen::SetSize(kWidth, kHeight);
        h.Step();
        renderer.Prepare(kWidth, kHeight);
        const auto prepared = Clock::now();
        if (drawn) renderer.Present(window);
        renderer.Draw();
        drawn = true;
        if (frame >= kWarmupFrames) {
            times.Add(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            gameSide += std::chrono::duration<double, std::milli>(prepared - start).count();
        }
    }
    if (drawn) renderer.Present(window);
    return {times.Percentile(50), times.Percentile(95), gameSide / kFrames};
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    std::string error;
    bool noDisplay = false;
    desktop::WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    const auto fonts = render::FindSystemFonts(error);
    auto window = fonts ? desktop::Window::Open(options, error, noDisplay) : nullptr;
    auto renderer = window ? render::Renderer::Create(engine::AssetsRoot(), *fonts, error) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "theme_scale_frames: %s\n", error.c_str());
        return 1;
    }
    renderer->WarmUp(kWidth, kHeight);
    std::vector<double> p50Ratios, p95Ratios;
    for (int round = 0; round < rounds; ++round) {
        const Round plain = Run(*window, *renderer, 1);
        const Round scaled = Run(*window, *renderer, 4);
        std::printf("round %d: plain p50 %.2f ms p95 %.2f ms (step and prepare %.3f ms), 16x p50 %.2f ms p95 %.2f ms"
                    " (step and prepare %.3f ms), ratio p50 %.2f p95 %.2f\n",
                    round + 1, plain.p50, plain.p95, plain.gameSide, scaled.p50, scaled.p95, scaled.gameSide,
                    scaled.p50 / plain.p50, scaled.p95 / plain.p95);
        p50Ratios.push_back(scaled.p50 / plain.p50);
        p95Ratios.push_back(scaled.p95 / plain.p95);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("median ratio over %d rounds: p50 %.2f, p95 %.2f\n", rounds, median(p50Ratios), median(p95Ratios));
    return 0;
}
