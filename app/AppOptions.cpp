/*
 * Turns the command line into one AppOptions value, or into a single error line, and supplies the
 * help and version texts. ParseArguments works in two stages: a loop reads the arguments from left
 * to right, checking and storing each value on its own, then a chain of checks looks at the
 * options together, fills in what the benchmarks and a level file imply, and refuses combinations
 * that contradict each other. The first failure ends the parse, so one error is reported at a
 * time. The order of that chain matters, because later checks read the mode that earlier steps
 * have set.
 */
#include "AppOptions.h"

#include <algorithm>
#include <charconv>
#include <sstream>

#include "HeldKeys.h"
#include "NowOption.h"
#include "RamplineVersion.h"
#include "web/WebClient.h"

namespace app {
namespace {

// True only when the whole text is one number: from_chars stops at the first character it cannot
// use, so "2s" ends before the "s" and is refused, as are "" and a leading space or plus sign. It
// does accept "nan" and "inf", which is why callers write their range tests so that NaN fails
// them. After a false return `out` may already hold the leading part (2 for "2s"), so it must not
// be used.
bool ParseNumber(const std::string& text, double& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The same whole-text rule for integers: "12.5" stops at the point and is refused. A number too
// large for an int gives an error code instead of wrapping round.
bool ParseInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "--headless", "-h": an option, never a value. "-3" is a value (a number the flag may refuse).
bool LooksLikeOption(const std::string& text) { return text.starts_with("--") || text == "-h"; }

}  // namespace

// RAMPLINE_VERSION has to be a string literal, since it is joined to its neighbours at compile
// time. The ranges and defaults in the text are typed by hand: "0 to 14" for the vehicle restates
// kVehicles - 1, and "0.5 to 1" restates a test in ParseArguments, so a change to a limit has to
// be made in both places.
std::string UsageText() {
    return "rampline " RAMPLINE_VERSION ": stunt riding on ramps against the clock\n"
           "Usage: rampline [options]\n"
           "\n"
           "Playing:\n"
           "  --data-dir DIR        where progress is kept (default: $XDG_DATA_HOME/rampline,\n"
           "                        else ~/.local/share/rampline)\n"
           "  --controls KIND       store the driving controls: on-screen or keyboard\n"
           "  --size WxH            window size (default: 1280x720)\n"
           "  --fullscreen          start in fullscreen (F11 toggles)\n"
           "  --uncapped            draw as fast as possible (no vsync, no cap at the display's rate)\n"
           "  --fps                 show frame times in the window\n"
           "  --offline             play as if the device had no internet connection\n"
           "  --notifications       list the scheduled notifications in local time, then exit\n"
           "  --help                show this text\n"
           "  --version             print the version, then exit\n"
           "\n"
           "For developers and scripted runs:\n"
           "  --headless            run without a window: fixed 1/60 s frames, as fast as they go\n"
           "                        except while a web request is out (then at the clock's pace)\n"
           "  --seconds N           length of the run in seconds of game time (headless default: 10,\n"
           "                        windowed default: until the window is closed)\n"
           "  --scene NAME          start in scene NAME instead of the splash\n"
           "  --assets DIR          the game's assets folder (default: $RAMPLINE_ASSETS, else\n"
           "                        ../share/rampline beside the executable)\n"
           "  --log-level LEVEL     info, warning, error or off (default: info)\n"
           "  --autopilot           the reference driver drives the player's vehicle along the\n"
           "                        scene's driving line (headless: until it finishes a lap)\n"
           "  --mode MODE           start a run directly: levels, free-roam or special-event\n"
           "  --level N             the level of a levels run, 1 to the number of levels (default: 1)\n"
           "  --level-file FILE     ride the level in FILE (a levels run that pays and opens nothing)\n"
           "  --check-level FILE... read each level file as the game does, print every fault as\n"
           "                        FILE:LINE: element: problem; exit code 1 on any fault\n"
           "  --list-levels         print each level (built-in and the player's): number or file,\n"
           "                        title, time, whether open, source; then exit\n"
           "  --vehicle K           the vehicle, 0 to 14 (default: 0)\n"
           "  --rider R             the rider, 0 to 5 (default: 0)\n"
           "                        (headless, a run stops once its result page has loaded,\n"
           "                        unless --seconds asks for longer)\n"
           "  --press NAME@SECONDS  press the active button NAME at that game time (repeatable)\n"
           "  --hold KEY@START-END  hold the key KEY (an SDL key name: W, Up, Escape, P, \"Left Shift\",\n"
           "                        Space, ...) from START to END seconds into the run, paused time\n"
           "                        counting, as a player's key is held (repeatable)\n"
           "  --theme NAME          the free-roam theme of a --mode free-roam run: City1, City2, Snow\n"
           "                        or Desert (default: drawn at random)\n"
           "  --now DATE            start at the local DATE, as YYYY-MM-DDTHH:MM; the clock runs on\n"
           "                        (in a --screenshot run, with the game's time)\n"
           "  --seed N              seed the game's random draws with N, 1 to 4294967295 (default:\n"
           "                        from the clock), so a run draws the same themes, ads and offers\n"
           "  --config-host URL     the configuration host (http, https or file://; default: the\n"
           "                        confighost/ of the assets)\n"
           "  --lint-config FILE    read a configuration, menu-ad or ad-order document as the game\n"
           "                        does and print what it takes; exit code 1 when the read stops early\n"
           "  --replay FILE         ride a recorded run (a .rpl file) through the physics, print its\n"
           "                        run digest and exit 1 when it differs from the recorded one\n"
           "  --screenshot FILE     write a PNG of the window after --after seconds, then exit\n"
           "  --after SECONDS       game time before the screenshot (default: 2)\n"
           "  --render-scale F      draw the 3D scene at F (0.5 to 1) of the window's resolution\n"
           "                        under a sharp UI: cheaper on a software rasteriser (default: 1)\n"
           "  --shadow-map N        the sun's shadow map, N texels a side (0: none, blob shadows;\n"
           "                        64 to 4096; default: 512)\n"
           "  --shadow-box M        metres across the square the shadow map covers (8 to 200; 30)\n"
           "  --shadow-reach M      metres along the sun's light that cast shadows (5 to 500; 40)\n"
           "  --bench-render        draw the renderer benchmark scene and print frame times\n"
           "                        (with --screenshot FILE, its last frame is written there too)\n"
           "  --bench-level N       ride level N with the autopilot on its own bike (or --vehicle),\n"
           "                        unpaced, and print frame times over --seconds (default: 20)\n"
           "  --bench-theme NAME    the same for a free-roam theme (City1, City2, Snow or Desert),\n"
           "                        on vehicle 0 (or --vehicle), GO pressed on its mission card at\n"
           "                        4 s and frames measured from 5 s\n";
}

std::string VersionText() { return "rampline " RAMPLINE_VERSION "\n"; }

// `args` holds the arguments alone, without the program's name, since reading starts at index 0
// and an unknown word is an error. When a single-valued option is repeated the last value stands,
// while --press, --hold and --check-level add to their lists. On failure the result still carries
// whatever was stored before the error, so callers must look at `ok` before using `options`.
ParseResult ParseArguments(const std::vector<std::string>& args) {
    ParseResult result;
    AppOptions& o = result.options;
    std::vector<std::string> given;  // the run choices named, which need a mode
    // A value that is itself an option (--data-dir --headless) is never taken: the flag before it
    // was given no value, and the line says which option stood in its place.
    std::string optionAsValue;
    // Every failure leaves through here. The suffix turns "--data-dir needs a directory" into
    // "--data-dir needs a directory, not the option "--headless"". optionAsValue cannot leak into
    // an unrelated message, because each caller of value() returns fail() as soon as value() is
    // false.
    auto fail = [&](std::string message) {
        result.ok = false;
        result.error = std::move(message);
        if (!optionAsValue.empty()) result.error += ", not the option \"" + optionAsValue + "\"";
        return result;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A reference to the argument itself, taken before value() moves `i` on, so it still names
        // the option in messages written after the value has been read.
        const std::string& flag = args[i];
        // Fetches the argument after the flag. On success it advances `i`, so the loop's own ++i
        // then steps past the value; on failure `i` and `out` stay as they were. An empty argument
        // counts as a value here, and the options that cannot use one test for it themselves.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            if (LooksLikeOption(args[i + 1])) {
                optionAsValue = args[i + 1];
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (flag == "--help" || flag == "-h") {
            // Asking for help does not stop the parse: a bad argument later in the line still
            // gives a failed result, with `help` set as well. The same goes for --version.
            result.help = true;
        } else if (flag == "--version") {
            result.version = true;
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
            // ParseNow supplies the whole message, so nothing is added to it here.
            if (!o.now) return fail(error);
        } else if (flag == "--seed") {
            const std::string needs = "--seed needs a number from 1 to 4294967295";
            if (!value(v)) return fail(needs);
            // Read into a type wider than the 32-bit seed, so that 4294967296 parses as itself and
            // fails the range test instead of becoming 0 in the cast below. Zero is refused
            // because a seed of 0 in AppOptions means "from the clock". A minus sign does not
            // parse at all for an unsigned type.
            unsigned long long seed = 0;
            const char* end = v.data() + v.size();
            auto [ptr, ec] = std::from_chars(v.data(), end, seed);
            if (ec != std::errc() || ptr != end || seed == 0 || seed > 4294967295ULL) return fail(needs + ", not \"" + v + "\"");
            o.seed = static_cast<std::uint32_t>(seed);
        } else if (flag == "--uncapped") {
            o.uncapped = true;
        } else if (flag == "--render-scale") {
            double scale = 0;
            // The range is written as a negated "inside" test because every comparison with NaN is
            // false: "nan" parses, fails `scale >= 0.5`, and is refused. Written as `scale < 0.5
            // || scale > 1` it would pass. The || chain also ensures that `v` is parsed only once
            // value() has filled it.
            if (!value(v) || !ParseNumber(v, scale) || !(scale >= 0.5 && scale <= 1)) {
                return fail("--render-scale needs a number from 0.5 to 1, such as 0.75");
            }
            o.renderScale = static_cast<float>(scale);
        } else if (flag == "--shadow-map") {
            int texels = 0;
            // Zero is a setting of its own (no shadow map), so the accepted values have a gap: 0
            // passes, 1 to 63 do not, 64 to 4096 do. Leaving the flag out is different again,
            // since the optional then stays unset and the renderer's own size applies.
            if (!value(v) || !ParseInt(v, texels) || !(texels == 0 || (texels >= 64 && texels <= 4096))) {
                return fail("--shadow-map needs 0 (no shadow map) or a texel count from 64 to 4096, such as 1024");
            }
            o.shadowMap = texels;
        } else if (flag == "--shadow-box" || flag == "--shadow-reach") {
            const bool box = flag == "--shadow-box";
            // The two flags share one branch and differ in their limits and in the field they
            // fill. The limits are also printed in the error, cast to int so that they read "8 to
            // 200" and not "8.000000 to 200.000000"; a fractional limit would be shown cut off.
            const double low = box ? 8 : 5, high = box ? 200 : 500;
            double metres = 0;
            if (!value(v) || !ParseNumber(v, metres) || !(metres >= low && metres <= high)) {
                return fail(flag + " needs a number of metres from " + std::to_string(static_cast<int>(low)) + " to " +
                            std::to_string(static_cast<int>(high)));
            }
            (box ? o.shadowBox : o.shadowReach) = static_cast<float>(metres);
        } else if (flag == "--seconds" || flag == "--after") {
            double seconds = 0;
            if (!value(v)) return fail(flag + " needs a number of seconds");
            // "-3" reaches this test as a value, because LooksLikeOption refuses only a leading
            // "--" and "-h", so the message can quote it. The upper bound of 1e7 also stops "inf".
            if (!ParseNumber(v, seconds) || !(seconds >= 0) || seconds > 1e7) {
                return fail(flag + " needs a number of seconds, not \"" + v + "\"");
            }
            // `seconds` is optional, so an explicit 0 differs from a flag that was not given;
            // `after` has a plain default of 2.
            if (flag == "--seconds") o.seconds = seconds; else o.after = seconds;
        } else if (flag == "--config-host") {
            if (!value(v)) return fail("--config-host needs an http, https or file:// address");
            // AddressProblem returns a description of what is wrong, so an empty string means the
            // address is accepted. Its text is not shown; the message quotes the value instead.
            if (!web::WebClient::AddressProblem(v).empty()) {
                return fail("--config-host needs an http, https or file:// address, not \"" + v + "\"");
            }
            // The stored address ends in exactly the slash it was given or in one added here, so
            // code that uses it can rely on a closing slash.
            o.configHost = v.back() == '/' ? v : v + "/";
        } else if (flag == "--lint-config") {
            if (!value(v)) return fail("--lint-config needs a document file");
            // An empty path in AppOptions means that the option was not given. Storing "" would
            // therefore make the request vanish without a word, for instance when a script passes
            // an unset variable in quotes.
            if (v.empty()) return fail("--lint-config needs a document file, not \"\"");
            o.lintConfig = v;
        } else if (flag == "--replay") {
            if (!value(v) || v.empty()) return fail("--replay needs a replay file");
            o.replay = v;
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
            const std::string needs = "--bench-level needs a level number";
            if (!value(v)) return fail(needs);
            // Zero in benchLevel means no benchmark, so the lowest level has to be 1. The upper
            // bound is only what a two-digit file name allows; whether level 57 exists is not
            // known at this point.
            if (!ParseInt(v, o.benchLevel) || o.benchLevel < 1 || o.benchLevel > AppOptions::kMaxLevel) {
                return fail(needs + ", not \"" + v + "\"");
            }
        } else if (flag == "--level" || flag == "--vehicle" || flag == "--rider") {
            const bool level = flag == "--level";
            const int first = level ? 1 : 0;
            // --level runs from 1 to 99, --vehicle from 0 to 14 and --rider from 0 to 5; the last
            // two are indices, hence the counts less one. The range text is built from the same
            // numbers as the test, so the two cannot disagree.
            const int last = level ? AppOptions::kMaxLevel : flag == "--vehicle" ? AppOptions::kVehicles - 1
                                                                             : AppOptions::kRiders - 1;
            const std::string range = std::to_string(first) + " to " + std::to_string(last);
            int n = 0;
            if (!value(v)) return fail(flag + " needs a number from " + range);
            if (!ParseInt(v, n) || n < first || n > last) {
                return fail(flag + " needs a number from " + range + ", not \"" + v + "\"");
            }
            (level ? o.level : flag == "--vehicle" ? o.vehicle : o.rider) = n;
            // Kept apart from the number, because `--vehicle 0` and no --vehicle both leave
            // `vehicle` at 0. The || keeps the flag set when --level or --rider passes through
            // this branch later.
            o.vehicleGiven = o.vehicleGiven || flag == "--vehicle";
            // Recorded because the need for a mode cannot be judged yet: --mode may come later on
            // the line. The checks after the loop search this list.
            given.push_back(flag);
        } else if (flag == "--level-file") {
            if (!value(v) || v.empty()) return fail("--level-file needs a level file");
            o.levelFile = v;
        } else if (flag == "--check-level") {
            while (i + 1 < args.size() && !args[i + 1].starts_with("--")) o.checkLevels.emplace_back(args[++i]);
            // The loop above takes arguments up to the next one that starts with "--", so
            // `--check-level a.xml b.xml --headless` gives two files and leaves --headless to be
            // read as an option.
            if (o.checkLevels.empty()) return fail("--check-level needs one or more level files");
        } else if (flag == "--list-levels") {
            o.listLevels = true;
        } else if (flag == "--press") {
            if (!value(v)) return fail("--press needs NAME@SECONDS");
            // The last "@" divides name from time, so a button whose name contains one can still
            // be named: "A@B@3" is the button "A@B" at 3 seconds.
            const auto at = v.rfind('@');
            double seconds = 0;
            // The npos test has to come first, since substr(at + 1) would wrap to the start of the
            // text without it. `at == 0` means an empty name, and a missing time ("NextBtn@")
            // fails in ParseNumber.
            if (at == std::string::npos || at == 0 || !ParseNumber(v.substr(at + 1), seconds) || !(seconds >= 0) ||
                seconds > 1e7) {
                return fail("--press needs NAME@SECONDS, such as NextBtn@3, not \"" + v + "\"");
            }
            o.presses.push_back({v.substr(0, at), seconds});
        } else if (flag == "--hold") {
            if (!value(v)) return fail("--hold needs KEY@START-END, such as W@1-3");
            const auto at = v.rfind('@');
            // The search for the dash starts after the "@", so a dash in the key's name is not
            // taken for the one between the times. For "W@1-3" `at` is 1 and `dash` is 3, which
            // leaves "1" and "3" as the times.
            const auto dash = at == std::string::npos ? std::string::npos : v.find('-', at + 1);
            ScheduledHold hold;
            // The positions are tested before the substrings are cut, because the length `dash -
            // at - 1` means nothing if either is npos. "W@-1-3" fails too: its first dash directly
            // follows the "@", so START is empty. START needs no upper limit of its own, being
            // less than END, which has one. An END equal to START is refused.
            if (at == std::string::npos || at == 0 || dash == std::string::npos ||
                !ParseNumber(v.substr(at + 1, dash - at - 1), hold.from) || !ParseNumber(v.substr(dash + 1), hold.to) ||
                !(hold.from >= 0) || !(hold.to > hold.from) || hold.to > 1e7) {
                return fail("--hold needs KEY@START-END with START before END, such as W@1-3, not \"" + v + "\"");
            }
            // Looked up now, so that a misspelt key fails at once and not partway through a run.
            // The hold keeps the name that the lookup returns, not the spelling that was typed.
            const std::optional<std::string> key = HeldKeys::CanonicalName(v.substr(0, at));
            if (!key) {
                return fail("--hold: no key \"" + v.substr(0, at) + "\"; keys are SDL key names such as " +
                            HeldKeys::SomeNames());
            }
            hold.key = *key;
            o.holds.push_back(hold);
        } else if (flag == "--theme" || flag == "--bench-theme") {
            if (!value(v)) return fail(flag + " needs City1, City2, Snow or Desert");
            // The match is exact, capitals included. The theme is stored as its position in
            // kThemeNames, so "Snow" becomes 2; reordering that array changes what the number
            // stands for.
            const auto* named = std::find(std::begin(kThemeNames), std::end(kThemeNames), v);
            if (named == std::end(kThemeNames)) return fail(flag + " needs City1, City2, Snow or Desert, not \"" + v + "\"");
            o.theme = static_cast<int>(named - std::begin(kThemeNames));
            // Either flag sets the same `theme`; this remembers that a benchmark was asked for,
            // even if a --theme follows.
            o.benchTheme = o.benchTheme || flag == "--bench-theme";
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
            if (!value(v)) return fail("--scene needs a scene name");
            if (v.empty()) return fail("--scene needs a scene name, not \"\"");
            o.startScene = v;
        } else if (flag == "--data-dir") {
            if (!value(v)) return fail("--data-dir needs a directory");
            // An empty dataDir stands for the default folder, so accepting "" would quietly use
            // the player's own progress in place of the folder the caller meant to name.
            if (v.empty()) return fail("--data-dir needs a directory, not \"\"");
            o.dataDir = v;
        } else if (flag == "--assets") {
            if (!value(v)) return fail("--assets needs a directory");
            if (v.empty()) return fail("--assets needs a directory, not \"\"");
            o.assetsDir = v;
        } else if (flag == "--screenshot") {
            if (!value(v)) return fail("--screenshot needs a file name");
            if (v.empty()) return fail("--screenshot needs a file name, not \"\"");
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
            // For "1280x720" the "x" is at 4 and the halves are "1280" and "720". ParseInt wants
            // each half whole, so "1280x720x2" fails on "720x2". Sizes above 16384 a side are
            // refused as well, under the same message.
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
    if (o.benchTheme) {
        if (o.headless) return fail("--bench-theme needs a window and cannot be used with --headless");
        // --vehicle and --rider are allowed here; of the run choices in `given` only --level is
        // refused. This also settles the case of both benchmarks on one line, so the --bench-level
        // block below does not run for a theme benchmark.
        if (o.mode || o.benchLevel || std::find(given.begin(), given.end(), "--level") != given.end()) {
            return fail("--bench-theme chooses its own run: leave out --mode, --level and --bench-level");
        }
        // Set before the checks further down, which then see an ordinary free-roam run: --vehicle
        // has its mode, and the theme passes its own test.
        o.mode = RunMode::FreeRoam;
        o.autopilot = true;
        // The run's mission card comes up as the ride starts and holds it until GO is pressed.
        o.presses.push_back({"Mission_CloseBtn", kBenchThemeGoSeconds});
    }
    if (o.benchLevel) {
        if (o.headless) return fail("--bench-level needs a window and cannot be used with --headless");
        // The mode must be tested before the lines below set it, or the benchmark would refuse
        // itself.
        if (o.mode || std::find(given.begin(), given.end(), "--level") != given.end()) {
            return fail("--bench-level chooses its own run: leave out --mode and --level");
        }
        o.mode = RunMode::Levels;
        o.level = o.benchLevel;
        o.autopilot = true;
    }
    // Placed after both benchmark blocks, so that the mode and autopilot they set are refused here
    // too. `given` is tested separately because --vehicle or --rider may have been named without a
    // mode.
    if (!o.replay.empty() && (o.mode || o.autopilot || !given.empty())) {
        return fail("--replay rides the run it recorded: leave out --mode, --level, --vehicle, --rider and --autopilot");
    }
    if (!o.levelFile.empty()) {
        // A theme benchmark has set free-roam by now, so it is refused here as well.
        if (o.mode && o.mode != RunMode::Levels) return fail("--level-file is a levels run: leave out --mode or say levels");
        // --bench-level has to be asked about by name: it set the mode to Levels, which passes the
        // test above.
        if (std::find(given.begin(), given.end(), "--level") != given.end() || o.benchLevel) {
            return fail("--level-file rides its own level: leave out --level and --bench-level");
        }
        // Filling in the mode here lets `--level-file my.xml --vehicle 3` pass the next check
        // without a --mode.
        o.mode = RunMode::Levels;
    }
    // This has to follow each step that can set a mode. The first choice named is the one
    // reported, so `--rider 2 --level 5` gives "--rider needs --mode".
    if (!given.empty() && !o.mode) return fail(given.front() + " needs --mode");
    // An empty optional compares unequal to FreeRoam, so this catches a missing mode as well as a
    // wrong one.
    if (o.theme >= 0 && o.mode != RunMode::FreeRoam) return fail("--theme needs --mode free-roam");
    if (o.mode && o.mode != RunMode::Levels && std::find(given.begin(), given.end(), "--level") != given.end()) {
        return fail("--level needs --mode levels (the other modes choose their own place)");
    }
    if (o.headless && !o.screenshot.empty()) return fail("--screenshot needs a window and cannot be used with --headless");
    if (o.headless && o.renderBenchmark) return fail("--bench-render needs a window and cannot be used with --headless");
    // Applies when --seconds was given, but `after` may still be its default: `--screenshot a.png
    // --seconds 1` is refused because 1 is less than 2. Equal times pass. The render benchmark is
    // exempt, since its picture is its last frame and does not depend on --after.
    if (!o.screenshot.empty() && !o.renderBenchmark && o.seconds && *o.seconds < o.after) {
        return fail("--seconds ends the run before the screenshot taken after --after seconds");
    }
    return result;
}

}  // namespace app
