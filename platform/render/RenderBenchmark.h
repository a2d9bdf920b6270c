// The renderer's benchmark: a scene of 2,000 meshes of every primitive kind and 100 UI
// elements (rounded panels, fill bars, texts), drawn for a few hundred frames in a window
// without vsync; prints the frame-time percentiles and where the time went.
#pragma once

#include <filesystem>

namespace render {

struct BenchmarkOptions {
    std::filesystem::path assetsDir;
    int width = 1280;
    int height = 720;
    int warmupFrames = 30;
    int frames = 300;
    std::filesystem::path screenshot;  // when set, the last frame is written there as a PNG
};

// Opens a window, runs its own engine on the benchmark scene and returns the exit code.
int RunRenderBenchmark(const BenchmarkOptions& options);

}  // namespace render
