// Command-line options of the rampline binary.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/WallClock.h"

namespace app {

// The play modes a run can start in directly, as mode selection names them.
enum class RunMode { Levels, FreeRoam, SpecialEvent };

// A button press replayed at a moment of game time (--press NAME@SECONDS).
struct ScheduledPress {
    std::string button;
    double seconds = 0;
};

enum class ControlChoice { Unchanged, OnScreen, KeyboardGamepad };

struct AppOptions {
    static constexpr int kLevels = 15;
    static constexpr int kVehicles = 15;
    static constexpr int kRiders = 6;

    bool headless = false;
    std::filesystem::path dataDir;             // empty: the XDG data home
    std::filesystem::path assetsDir;           // fonts, sounds, level data; default: the bundled assets/
    std::optional<double> seconds;             // length of a run in game time (headless default 10)
    std::string startScene;                    // empty: the first scene of the game
    engine::LogLevel logLevel = engine::LogLevel::Info;
    bool offline = false;                      // report no internet connection to the game
    bool autopilot = false;                    // the reference driver drives the player's vehicle
    // A run started directly, as if chosen on the pages: the mode, level (1-15), vehicle
    // (0-14) and rider (0-5). Empty mode: the game starts at its first scene.
    std::optional<RunMode> mode;
    int level = 1;
    int vehicle = 0;
    int rider = 0;
    std::vector<ScheduledPress> presses;
    ControlChoice controls = ControlChoice::Unchanged;  // stored like the settings page does
    std::optional<engine::LocalTime> now;      // the local time the run starts at; the clock runs on
    bool listNotifications = false;            // print the notification schedule and exit
    std::string configHost;                    // base address of the configuration host; empty: the bundled one
    std::filesystem::path lintConfig;          // read this remote document as the game would, print, exit
    // Desktop only.
    std::filesystem::path screenshot;          // write a PNG after `after` seconds of game time, then exit
    double after = 2.0;
    bool showFps = false;
    bool renderBenchmark = false;              // draw the benchmark scene and print frame times
    // --bench-level N: level N driven by the autopilot on its own bike (or --vehicle), unpaced in
    // fixed 1/60 s steps; prints frame times over `seconds` (default 20) after a warm-up.
    int benchLevel = 0;
    bool uncapped = false;                     // no vsync and no frame cap
    float renderScale = 1;                     // the 3D pass's resolution, a share of the window's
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
