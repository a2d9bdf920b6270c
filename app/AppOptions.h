// Command-line options of the rampline binary.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace app {

struct AppOptions {
    bool headless = false;
    std::filesystem::path dataDir;             // empty: the XDG data home
    std::filesystem::path assetsDir;           // fonts, sounds, level data; default: the bundled assets/
    std::optional<double> seconds;             // length of a run in game time (headless default 10)
    std::string startScene;                    // empty: the first scene of the game
    engine::LogLevel logLevel = engine::LogLevel::Info;
    bool offline = false;                      // report no internet connection to the game
    bool autopilot = false;                    // the reference driver drives the player's vehicle
    // Desktop only.
    std::filesystem::path screenshot;          // write a PNG after `after` seconds of game time, then exit
    double after = 2.0;
    bool showFps = false;
    bool renderBenchmark = false;              // draw the benchmark scene and print frame times
    bool uncapped = false;                     // no vsync and no frame cap
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

struct ParseResult {
    AppOptions options;
    bool ok = true;
    bool help = false;
    std::string error;  // one line, when !ok
};

ParseResult ParseArguments(const std::vector<std::string>& args);
std::string UsageText();

}  // namespace app
