#include "AppOptions.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "NowOption.h"
#include "web/WebClient.h"

namespace app {
namespace {

bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

std::string UsageText() {
    return "Usage: rampline [options]\n"
           "  --headless            run without a window (fixed 1/60 s frames)\n"
           "  --seconds N           length of the run in seconds of game time (headless default: 10,\n"
           "                        windowed default: until the window is closed)\n"
           "  --scene NAME          start in scene NAME instead of the splash\n"
           "  --data-dir DIR        where progress is kept (default: $XDG_DATA_HOME/rampline,\n"
           "                        else ~/.local/share/rampline)\n"
           "  --assets DIR          the game's assets folder (default: the bundled one)\n"
           "  --log-level LEVEL     info, warning, error or off (default: info)\n"
           "  --offline             play as if the device had no internet connection\n"
           "  --autopilot           the reference driver drives the player's vehicle along the\n"
           "                        scene's driving line (headless: until it finishes a lap)\n"
           "  --mode MODE           start a run directly: levels, free-roam or special-event\n"
           "  --level N             the level of a levels run, 1 to 15 (default: 1)\n"
           "  --vehicle K           the vehicle, 0 to 14 (default: 0)\n"
           "  --rider R             the rider, 0 to 5 (default: 0)\n"
           "                        (headless, a run stops once its result page has loaded,\n"
           "                        unless --seconds asks for longer)\n"
           "  --press NAME@SECONDS  press the active button NAME at that game time (repeatable)\n"
           "  --controls KIND       store the driving controls: on-screen or keyboard\n"
           "  --now DATE            start at the local DATE, as YYYY-MM-DDTHH:MM; the clock runs on\n"
           "  --notifications       list the scheduled notifications in local time, then exit\n"
           "  --config-host URL     the configuration host (http, https or file://; default: the\n"
           "                        bundled assets/confighost)\n"
           "  --lint-config FILE    read a configuration, menu-ad or ad-order document as the game\n"
           "                        does and print what it takes; exit code 1 when the read stops early\n"
           "  --screenshot FILE     write a PNG of the window after --after seconds, then exit\n"
           "  --after SECONDS       game time before the screenshot (default: 2)\n"
           "  --fps                 show frame times in the window\n"
           "  --uncapped            draw as fast as possible (no vsync, no cap at the display's rate)\n"
           "  --render-scale F      draw the 3D scene at F (0.5 to 1) of the window's resolution\n"
           "                        under a sharp UI: cheaper on a software rasteriser (default: 1)\n"
           "  --size WxH            window size (default: 1280x720)\n"
           "  --fullscreen          start in fullscreen (F11 toggles)\n"
           "  --bench-render        draw the renderer benchmark scene and print frame times\n"
           "                        (with --screenshot FILE, its last frame is written there too)\n"
           "  --bench-level N       ride level N with the autopilot on its own bike (or --vehicle),\n"
           "                        unpaced, and print frame times over --seconds (default: 20)\n"
           "  --help                show this text\n";
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
    ParseResult result;
    AppOptions& o = result.options;
    std::vector<std::string> given;  // the run choices named, which need a mode
    auto fail = [&](std::string message) {
        result.ok = false;
        result.error = std::move(message);
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (flag == "--help" || flag == "-h") {
            result.help = true;
        } else if (flag == "--headless") {
            o.headless = true;
        } else if (flag == "--offline") {
            o.offline = true;
        } else if (flag == "--autopilot") {
            o.autopilot = true;
        } else if (flag == "--fps") {
            o.showFps = true;
        } else if (flag == "--fullscreen") {
            o.fullscreen = true;
        } else if (flag == "--bench-render") {
            o.renderBenchmark = true;
        } else if (flag == "--notifications") {
            o.listNotifications = true;
        } else if (flag == "--now") {
            if (!value(v)) return fail("--now needs a local date and time as YYYY-MM-DDTHH:MM");
            std::string error;
            o.now = ParseNow(v, error);
            if (!o.now) return fail(error);
        } else if (flag == "--uncapped") {
            o.uncapped = true;
        } else if (flag == "--render-scale") {
            double scale = 0;
            if (!value(v) || !ParseNumber(v, scale) || !(scale >= 0.5 && scale <= 1)) {
                return fail("--render-scale needs a number from 0.5 to 1, such as 0.75");
            }
            o.renderScale = static_cast<float>(scale);
        } else if (flag == "--seconds" || flag == "--after") {
            double seconds = 0;
            if (!value(v)) return fail(flag + " needs a number of seconds");
            if (!ParseNumber(v, seconds) || !(seconds >= 0) || seconds > 1e7) {
                return fail(flag + " needs a number of seconds, not \"" + v + "\"");
            }
            if (flag == "--seconds") o.seconds = seconds; else o.after = seconds;
        } else if (flag == "--config-host") {
            if (!value(v) || !web::WebClient::AddressProblem(v).empty()) {
                return fail("--config-host needs an http, https or file:// address");
            }
            o.configHost = v.back() == '/' ? v : v + "/";
        } else if (flag == "--lint-config") {
            if (!value(v) || v.empty()) return fail("--lint-config needs a document file");
            o.lintConfig = v;
        } else if (flag == "--mode") {
            if (!value(v)) return fail("--mode needs levels, free-roam or special-event");
            if (v == "levels") {
                o.mode = RunMode::Levels;
            } else if (v == "free-roam") {
                o.mode = RunMode::FreeRoam;
            } else if (v == "special-event") {
                o.mode = RunMode::SpecialEvent;
            } else {
                return fail("--mode needs levels, free-roam or special-event, not \"" + v + "\"");
            }
        } else if (flag == "--bench-level") {
            if (!value(v) || !ParseInt(v, o.benchLevel) || o.benchLevel < 1 || o.benchLevel > AppOptions::kLevels) {
                return fail("--bench-level needs a level from 1 to " + std::to_string(AppOptions::kLevels));
            }
        } else if (flag == "--level" || flag == "--vehicle" || flag == "--rider") {
            const bool level = flag == "--level";
            const int first = level ? 1 : 0;
            const int last = level ? AppOptions::kLevels : flag == "--vehicle" ? AppOptions::kVehicles - 1
                                                                             : AppOptions::kRiders - 1;
            const std::string range = std::to_string(first) + " to " + std::to_string(last);
            int n = 0;
            if (!value(v)) return fail(flag + " needs a number from " + range);
            if (!ParseInt(v, n) || n < first || n > last) {
                return fail(flag + " needs a number from " + range + ", not \"" + v + "\"");
            }
            (level ? o.level : flag == "--vehicle" ? o.vehicle : o.rider) = n;
            given.push_back(flag);
        } else if (flag == "--press") {
            if (!value(v)) return fail("--press needs NAME@SECONDS");
            const auto at = v.rfind('@');
            double seconds = 0;
            if (at == std::string::npos || at == 0 || !ParseNumber(v.substr(at + 1), seconds) || !(seconds >= 0) ||
                seconds > 1e7) {
                return fail("--press needs NAME@SECONDS, such as NextBtn@3, not \"" + v + "\"");
            }
            o.presses.push_back({v.substr(0, at), seconds});
        } else if (flag == "--controls") {
            if (!value(v)) return fail("--controls needs on-screen or keyboard");
            if (v == "on-screen") {
                o.controls = ControlChoice::OnScreen;
            } else if (v == "keyboard") {
                o.controls = ControlChoice::KeyboardGamepad;
            } else {
                return fail("--controls needs on-screen or keyboard, not \"" + v + "\"");
            }
        } else if (flag == "--scene") {
            if (!value(v) || v.empty()) return fail("--scene needs a scene name");
            o.startScene = v;
        } else if (flag == "--data-dir") {
            if (!value(v) || v.empty()) return fail("--data-dir needs a directory");
            o.dataDir = v;
        } else if (flag == "--assets") {
            if (!value(v) || v.empty()) return fail("--assets needs a directory");
            o.assetsDir = v;
        } else if (flag == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file name");
            o.screenshot = v;
        } else if (flag == "--log-level") {
            if (!value(v)) return fail("--log-level needs info, warning, error or off");
            if (!engine::Log::ParseLevel(v, o.logLevel)) {
                return fail("--log-level needs info, warning, error or off, not \"" + v + "\"");
            }
        } else if (flag == "--size") {
            if (!value(v)) return fail("--size needs WIDTHxHEIGHT");
            auto x = v.find('x');
            int w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), w) || !ParseInt(v.substr(x + 1), h) || w < 320 ||
                h < 240 || w > 16384 || h > 16384) {
                return fail("--size needs WIDTHxHEIGHT of at least 320x240, not \"" + v + "\"");
            }
            o.width = w;
            o.height = h;
        } else {
            return fail("unknown option \"" + flag + "\"");
        }
    }
    if (o.benchLevel) {
        if (o.headless) return fail("--bench-level needs a window and cannot be used with --headless");
        if (o.mode || std::find(given.begin(), given.end(), "--level") != given.end()) {
            return fail("--bench-level chooses its own run: leave out --mode and --level");
        }
        o.mode = RunMode::Levels;
        o.level = o.benchLevel;
        if (std::find(given.begin(), given.end(), "--vehicle") == given.end()) o.vehicle = o.benchLevel - 1;
        o.autopilot = true;
    }
    if (!given.empty() && !o.mode) return fail(given.front() + " needs --mode");
    if (o.mode && o.mode != RunMode::Levels && std::find(given.begin(), given.end(), "--level") != given.end()) {
        return fail("--level needs --mode levels (the other modes choose their own place)");
    }
    if (o.headless && !o.screenshot.empty()) return fail("--screenshot needs a window and cannot be used with --headless");
    if (o.headless && o.renderBenchmark) return fail("--bench-render needs a window and cannot be used with --headless");
    if (!o.screenshot.empty() && !o.renderBenchmark && o.seconds && *o.seconds < o.after) {
        return fail("--seconds ends the run before the screenshot taken after --after seconds");
    }
    return result;
}

}  // namespace app
