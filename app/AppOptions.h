// Command-line options of the rampline binary.
#pragma once

#include <cstdint>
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

// A key held from one moment of the run to another (--hold KEY@START-END, seconds of unscaled
// time, so a pause does not hold the clock of later holds); `key` is the key's SDL name as
// HeldKeys.h lists it.
struct ScheduledHold {
    std::string key;
    double from = 0;
    double to = 0;
};

enum class ControlChoice { Unchanged, OnScreen, KeyboardGamepad };

// When --bench-theme presses GO on the run's mission card (it is up by then).
inline constexpr double kBenchThemeGoSeconds = 4;

// The free-roam themes as --theme names them, in their order.
inline constexpr const char* kThemeNames[] = {"City1", "City2", "Snow", "Desert"};

struct AppOptions {
    // Level numbers name files levelNN.xml; how many there are is the level catalog's to say,
    // once the assets folder is known (LevelCommands.h).
    static constexpr int kMaxLevel = 99;
    static constexpr int kVehicles = 15;
    static constexpr int kRiders = 6;

    bool headless = false;
    std::filesystem::path dataDir;             // empty: the XDG data home
    std::filesystem::path assetsDir;           // sounds, textures, level data; see AssetsLocation.h
    std::optional<double> seconds;             // length of a run in game time (headless default 10)
    std::string startScene;                    // empty: the first scene of the game
    engine::LogLevel logLevel = engine::LogLevel::Info;
    bool offline = false;                      // report no internet connection to the game
    bool autopilot = false;                    // the reference driver drives the player's vehicle
    // A run started directly, as if chosen on the pages: the mode, level (1 to the level count), vehicle
    // (0-14) and rider (0-5). Empty mode: the game starts at its first scene.
    std::optional<RunMode> mode;
    int level = 1;
    int vehicle = 0;
    bool vehicleGiven = false;                 // --vehicle named: a level benchmark keeps it
    std::filesystem::path levelFile;           // --level-file: ride this level file (a levels run)
    std::vector<std::filesystem::path> checkLevels;  // --check-level: read these, print faults, exit
    bool listLevels = false;                   // --list-levels: print the levels, exit
    int rider = 0;
    std::vector<ScheduledPress> presses;
    std::vector<ScheduledHold> holds;
    int theme = -1;                            // free-roam theme 0-3 (kThemeNames); -1 drawn
    ControlChoice controls = ControlChoice::Unchanged;  // stored like the settings page does
    std::optional<engine::LocalTime> now;      // the local time the run starts at; the clock runs on
    std::uint32_t seed = 0;                    // the random draws' seed; 0: from the clock
    bool listNotifications = false;            // print the notification schedule and exit
    std::string configHost;                    // base address of the configuration host; empty: the bundled one
    std::filesystem::path lintConfig;          // read this remote document as the game would, print, exit
    std::filesystem::path replay;              // ride this recorded run and check its digest
    // Desktop only.
    std::filesystem::path screenshot;          // write a PNG after `after` seconds of game time, then exit
    double after = 2.0;
    bool showFps = false;
    bool renderBenchmark = false;              // draw the benchmark scene and print frame times
    // --bench-level N: level N driven by the autopilot on its own bike (or --vehicle), unpaced in
    // fixed 1/60 s steps; prints frame times over `seconds` (default 20) after a warm-up.
    int benchLevel = 0;
    bool benchTheme = false;                   // --bench-theme NAME: the same for free-roam theme `theme`
    bool uncapped = false;                     // no vsync and no frame cap
    float renderScale = 1;                     // the 3D pass's resolution, a share of the window's
    // The sun's shadow map: texels a side (0: none, blob shadows), metres across, metres of
    // casters along the light; unset: the renderer's own.
    std::optional<int> shadowMap;
    std::optional<float> shadowBox, shadowReach;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
};

struct ParseResult {
    AppOptions options;
    bool ok = true;
    bool help = false;
    bool version = false;
    std::string error;  // one line, when !ok
};

ParseResult ParseArguments(const std::vector<std::string>& args);
// The options, players' first, then those for developers and scripted runs; headed by the version.
std::string UsageText();
std::string VersionText();  // "rampline 0.4.0"

}  // namespace app
