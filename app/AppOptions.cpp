#include "AppOptions.h"

#include <charconv>
#include <sstream>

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
           "  --screenshot FILE     write a PNG of the window after --after seconds, then exit\n"
           "  --after SECONDS       game time before the screenshot (default: 2)\n"
           "  --fps                 show frame times in the window\n"
           "  --uncapped            draw as fast as possible (no vsync, no cap at the display's rate)\n"
           "  --size WxH            window size (default: 1280x720)\n"
           "  --fullscreen          start in fullscreen (F11 toggles)\n"
           "  --bench-render        draw the renderer benchmark scene and print frame times\n"
           "                        (with --screenshot FILE, its last frame is written there too)\n"
           "  --help                show this text\n";
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
    ParseResult result;
    AppOptions& o = result.options;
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
        } else if (flag == "--uncapped") {
            o.uncapped = true;
        } else if (flag == "--seconds" || flag == "--after") {
            double seconds = 0;
            if (!value(v)) return fail(flag + " needs a number of seconds");
            if (!ParseNumber(v, seconds) || !(seconds >= 0) || seconds > 1e7) {
                return fail(flag + " needs a number of seconds, not \"" + v + "\"");
            }
            if (flag == "--seconds") o.seconds = seconds; else o.after = seconds;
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
    if (o.headless && !o.screenshot.empty()) return fail("--screenshot needs a window and cannot be used with --headless");
    if (o.headless && o.renderBenchmark) return fail("--bench-render needs a window and cannot be used with --headless");
    if (!o.screenshot.empty() && !o.renderBenchmark && o.seconds && *o.seconds < o.after) {
        return fail("--seconds ends the run before the screenshot taken after --after seconds");
    }
    return result;
}

}  // namespace app
