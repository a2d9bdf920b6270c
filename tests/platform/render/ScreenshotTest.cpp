// The real game binary in a real window under a virtual X server: the splash is drawn and
// written as a PNG that shows the title, not an empty frame, the 3D pass reaches the window
// under the UI, a level shows the bike, the ground and the HUD, a jump is seen from beside it,
// a pit shows its walls and floor, the level cards their levels' pictures, and the bike and its
// rider cast the sun's shadow. Skipped where
// xvfb-run is missing.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "render/Image.h"

namespace {

namespace fs = std::filesystem;

bool HaveXvfbRun() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

// The red, green and blue of the pixel at column x, row y.
std::array<int, 3> Rgb(const render::RgbaImage& image, int x, int y) {
    const auto width = static_cast<std::size_t>(image.width);
    const std::size_t i = (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4;
    return {image.pixels[i], image.pixels[i + 1], image.pixels[i + 2]};
}

int RunCommand(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the game with `args` on a virtual screen and returns the screenshot it writes (empty,
// with a test failure, when it writes none).
std::optional<render::RgbaImage> Screenshot(const std::string& name, const std::string& args) {
    const fs::path dir = fs::temp_directory_path() / ("rampline-" + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path png = dir / "shot.png";
    const std::string command = RAMPLINE_XVFB_RUN " -s '-screen 0 1280x720x24' '" RAMPLINE_BINARY "' " + args +
                                " --screenshot '" + png.string() + "' --data-dir '" + (dir / "data").string() +
                                "' --log-level error >/dev/null";
    EXPECT_EQ(RunCommand(command), 0) << command;
    auto image = render::LoadImageFile(png);
    EXPECT_TRUE(image.has_value()) << command;
    fs::remove_all(dir);
    return image;
}

TEST(Screenshot, SplashUnderAVirtualDisplayShowsTheTitle) {
    if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb); no window to draw in";
    auto image = Screenshot("splash", "--after 0.5");
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width, 1280);
    EXPECT_EQ(image->height, 720);
    std::set<std::uint32_t> colours;
    int warm = 0;  // the title's orange: strong red, little blue
    for (std::size_t i = 0; i < image->pixels.size(); i += 4) {
        const auto r = image->pixels[i], g = image->pixels[i + 1], b = image->pixels[i + 2];
        colours.insert(static_cast<std::uint32_t>(r << 16 | g << 8 | b));
        if (r > 200 && b < 80 && g > 100) ++warm;
    }
    EXPECT_GT(colours.size(), 20u) << "a blank or single-colour frame";
    EXPECT_GT(warm, 2000) << "the title text is missing";
}

TEST(Screenshot, TheThreeDPassReachesTheWindowUnderItsUi) {
    if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb); no window to draw in";
    auto image = Screenshot("bench", "--bench-render --size 480x270");
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 480);
    ASSERT_EQ(image->height, 270);
    // The benchmark's camera looks down on a green field of shapes under a blue sky, with
    // translucent panels and labels over both.
    const auto sky = Rgb(*image, 240, 1);
    EXPECT_GT(sky[2], sky[0]) << "the top row should be sky blue";
    int ground = 0, shapes = 0;
    for (int y = 225; y < 270; ++y) {
        for (int x = 0; x < 480; ++x) {
            const auto [r, g, b] = Rgb(*image, x, y);
            if (g > r + 20 && g > b + 20) ++ground;
            if (r > g + 40 || b > g + 40) ++shapes;  // the shapes run from red to blue to purple
        }
    }
    EXPECT_GT(ground, 500) << "no ground under the shapes";
    EXPECT_GT(shapes, 500) << "no shapes on the ground";
}

// A level six seconds into the reference driver's ride on the starter bike, seen by the
// chase camera: the red bike and rider in the middle of the road, grass beside it, and the
// level clock's dark panel with its white digits at the top.
TEST(Screenshot, ALevelShowsTheBikeOnTheGroundUnderTheHud) {
    if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb); no window to draw in";
    auto image = Screenshot("level", "--mode levels --level 1 --vehicle 0 --autopilot --after 6");
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 1280);
    ASSERT_EQ(image->height, 720);
    using Test = bool (*)(int r, int g, int b);
    // The share of the pixels in [x0, x1) x [y0, y1) that pass `test`.
    auto share = [&](int x0, int y0, int x1, int y1, Test test) {
        int hits = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                const auto [r, g, b] = Rgb(*image, x, y);
                if (test(r, g, b)) ++hits;
            }
        }
        return static_cast<double>(hits) / ((x1 - x0) * (y1 - y0));
    };
    const Test red = [](int r, int g, int b) { return r > 160 && g < 80 && b < 80; };
    const Test grass = [](int r, int g, int b) { return g > r + 20 && g > b + 20; };
    const Test asphalt = [](int r, int g, int b) {
        return std::abs(r - g) < 16 && std::abs(g - b) < 16 && r > 30 && r < 130;
    };
    const Test panel = [](int r, int g, int b) { return b > r && r < 80 && g < 90 && b < 130; };
    const Test white = [](int r, int g, int b) { return r > 220 && g > 220 && b > 220; };
    EXPECT_GT(share(600, 290, 680, 420, red), 0.08) << "the bike and its rider in the middle of the frame";
    EXPECT_GT(share(0, 350, 200, 560, grass), 0.8) << "grass beside the road";
    EXPECT_GT(share(420, 480, 580, 640, asphalt), 0.8) << "the road under the bike";
    EXPECT_GT(share(530, 20, 750, 95, panel), 0.5) << "the level clock's panel";
    EXPECT_GT(share(575, 50, 705, 92, white), 0.1) << "the clock's digits";
}

// Level 3's first jump, mid-air over the water, under the jump camera: the bike high in the
// frame with the water and grass below it, and the horizon between the sky and the ground
// (from the follow camera's overhead framing there would be no sky at all).
TEST(Screenshot, TheJumpCameraShowsTheBikeInTheAirAboveTheGroundWithTheHorizon) {
    if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb); no window to draw in";
    auto image = Screenshot("jump", "--mode levels --level 3 --vehicle 0 --autopilot --after 12.3");
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 1280);
    ASSERT_EQ(image->height, 720);
    // The sky is a light blue over pale haze; the water is a deeper, darker blue.
    auto sky = [](std::array<int, 3> c) { return c[2] > c[0] + 30 && c[2] > 200 && c[1] > 150; };
    auto grass = [](std::array<int, 3> c) { return c[1] > c[0] + 20 && c[1] > c[2] + 20; };
    auto red = [](std::array<int, 3> c) { return c[0] > 150 && c[1] < 80 && c[2] < 80; };
    // The horizon: sky across the top of the frame, grass in a band below it.
    int skyAbove = 0, grassBelow = 0;
    for (int x = 240; x < 1040; x += 4) {
        if (sky(Rgb(*image, x, 160))) ++skyAbove;
    }
    for (int x = 0; x < 600; x += 4) {
        if (grass(Rgb(*image, x, 320))) ++grassBelow;
    }
    EXPECT_GT(skyAbove, 180) << "sky across the top";
    EXPECT_GT(grassBelow, 100) << "the ground below the horizon";
    // The bike and rider (the rider's red suit) in the upper half, with the ground under them.
    int riderPixels = 0, lowest = 0, left = 1280, right = 0;
    for (int y = 120; y < 420; ++y) {
        for (int x = 300; x < 1100; ++x) {
            if (!red(Rgb(*image, x, y))) continue;
            ++riderPixels;
            lowest = std::max(lowest, y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    ASSERT_GT(riderPixels, 300) << "the rider in the air";
    int groundUnder = 0, looked = 0;
    for (int y = lowest + 60; y < std::min(lowest + 260, 560); y += 4) {
        for (int x = left; x <= right; x += 2) {
            ++looked;
            if (!sky(Rgb(*image, x, y))) ++groundUnder;
        }
    }
    EXPECT_GT(groundUnder, looked * 9 / 10) << "the ground (water, ramps, grass), not sky, under the flying bike";
}

// The 3D pass drawn at three quarters of the window's resolution is the same picture, stretched:
// the same frame of the same ride differs from the full-resolution one only along edges.
TEST(Screenshot, AReducedRenderScaleDrawsTheSamePicture) {
    if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb); no window to draw in";
    const std::string ride = "--mode levels --level 1 --vehicle 0 --autopilot --after 3";
    auto full = Screenshot("scale-full", ride);
    auto reduced = Screenshot("scale-reduced", ride + " --render-scale 0.75");
    ASSERT_TRUE(full.has_value() && reduced.has_value());
    ASSERT_EQ(full->pixels.size(), reduced->pixels.size());
    long long total = 0;
    int different = 0;
    for (std::size_t i = 0; i < full->pixels.size(); i += 4) {
        int worst = 0;
        for (std::size_t c = 0; c < 3; ++c) worst = std::max(worst, std::abs(full->pixels[i + c] - reduced->pixels[i + c]));
        total += worst;
        if (worst > 48) ++different;
    }
    const double pixels = static_cast<double>(full->pixels.size() / 4);
    EXPECT_GT(different, 0) << "the scale took no effect";
    EXPECT_LT(static_cast<double>(total) / pixels, 6.0) << "mean difference per pixel";
    EXPECT_LT(different / pixels, 0.05) << "share of pixels that changed colour, not just shade";
}

// The shader programs are built from source on a first start and loaded from the binaries it
// kept on the next; both draw the same picture (a level: plain and textured meshes, the sky,
// particles and the UI). A damaged binary is built from source again.
TEST(Screenshot, ProgramsLoadedFromTheirBinariesDrawWhatTheBuiltOnesDrew) {
    if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb); no window to draw in";
    const fs::path dir = fs::temp_directory_path() / ("rampline-binaries-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The shot, and how many programs were loaded and built, as its log says.
    const auto shoot = [&dir](const std::string& name, std::pair<int, int>& programs) {
        const fs::path png = dir / (name + ".png"), log = dir / (name + ".log");
        const std::string command = RAMPLINE_XVFB_RUN " -s '-screen 0 1280x720x24' '" RAMPLINE_BINARY
                                    "' --mode levels --level 1 --vehicle 0 --autopilot --after 2 --screenshot '" +
                                    png.string() + "' --data-dir '" + (dir / "data").string() + "' --log-level info >'" +
                                    log.string() + "' 2>&1";
        EXPECT_EQ(RunCommand(command), 0) << command;
        std::ifstream in(log);
        programs = {-1, -1};
        for (std::string line; std::getline(in, line);) {
            const auto at = line.find("Shader programs: ");
            if (at == std::string::npos) continue;
            std::sscanf(line.c_str() + at, "Shader programs: %d loaded from their binaries, %d built", &programs.first,
                        &programs.second);
        }
        return render::LoadImageFile(png);
    };
    std::pair<int, int> first, second, damaged;
    const auto built = shoot("built", first);
    const auto loaded = shoot("loaded", second);
    for (const auto& entry : fs::directory_iterator(dir / "data" / "shaders")) {
        std::ofstream(entry.path(), std::ios::binary | std::ios::trunc) << "RLPB and not much else";
    }
    const auto rebuilt = shoot("rebuilt", damaged);
    fs::remove_all(dir);
    // The 3D target and the held backdrop copy with the same program, so a first start builds
    // it once and loads it for the second.
    EXPECT_LE(first.first, 1);
    EXPECT_GT(first.second, 5) << "every program built and kept";
    EXPECT_EQ(second, std::make_pair(first.first + first.second, 0)) << "every program loaded";
    EXPECT_EQ(damaged, first) << "every damaged binary built again";
    ASSERT_TRUE(built && loaded && rebuilt);
    EXPECT_TRUE(built->pixels == loaded->pixels) << "the loaded programs draw another picture";
    EXPECT_TRUE(built->pixels == rebuilt->pixels);
}

// The level cards carry pictures the game draws of their layouts: the first card's shows the
// green ground and the dark road across it, not the card's plain colour.
TEST(Screenshot, TheLevelCardsShowPicturesOfTheirLevels) {
    if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb); no window to draw in";
    auto image = Screenshot("levelcards", "--scene LevelSelection --after 2");
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 1280);
    int grass = 0, road = 0, all = 0;
    for (int y = 145; y < 228; ++y) {
        for (int x = 96; x < 280; ++x) {
            const auto [r, g, b] = Rgb(*image, x, y);
            ++all;
            if (g > r + 20 && g > b + 20) ++grass;
            if (std::abs(r - g) < 16 && std::abs(g - b) < 20 && r > 30 && r < 110) ++road;
        }
    }
    EXPECT_GT(grass, all / 3) << "the level's ground";
    EXPECT_GT(road, all / 50) << "the level's road on it";
}

// Level 5's first pit is a hole in the ground: seen from the jump camera as the bike leaves the
// kicker over it, its earth walls go down either side to a dark floor, below where the grass
// would be. (Drawn as flat layers on the ground, as it once was, the same region was grass.)
TEST(Screenshot, APitShowsItsWallsAroundADarkFloor) {
    if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb); no window to draw in";
    auto image = Screenshot("pit", "--mode levels --level 5 --vehicle 0 --autopilot --after 10.6");
    ASSERT_TRUE(image.has_value());
    ASSERT_EQ(image->width, 1280);
    int walls = 0, floor = 0;
    for (int y = 440; y < 560; ++y) {
        for (int x = 560; x < 800; ++x) {  // under the bike, left of the kicker
            const auto [r, g, b] = Rgb(*image, x, y);
            if (r > 60 && r > g && g > b && r - b > 20) ++walls;
            if (r < 40 && g < 40 && b < 40) ++floor;
        }
    }
    EXPECT_GT(walls, 2000) << "the pit's earth walls";
    EXPECT_GT(floor, 5000) << "its dark floor";
}

// The sun's shadow map, in a level, against the same frame of the same ride drawn without it:
// the bike's and rider's shadow makes the road beside and under them darker than it is lit, and
// away from them the picture is the same.
TEST(Screenshot, TheBikeAndRiderCastAShadowOnTheLitRoad) {
    if (!HaveXvfbRun()) GTEST_SKIP() << "xvfb-run is not installed (Debian package xvfb); no window to draw in";
    const std::string ride = "--mode levels --level 1 --vehicle 0 --autopilot --after 6";
    auto lit = Screenshot("shadow-off", ride + " --shadow-map 0");
    auto shaded = Screenshot("shadow-on", ride);
    ASSERT_TRUE(lit.has_value() && shaded.has_value());
    ASSERT_EQ(lit->pixels.size(), shaded->pixels.size());
    auto brightness = [](const std::array<int, 3>& c) { return c[0] + c[1] + c[2]; };
    // Around the bike, which rides up the middle of the road: pixels that lost at least a sixth
    // of their light, and how much light they kept.
    int darkened = 0;
    long long keptLight = 0, hadLight = 0;
    for (int y = 330; y < 450; ++y) {
        for (int x = 500; x < 780; ++x) {
            const int before = brightness(Rgb(*lit, x, y)), after = brightness(Rgb(*shaded, x, y));
            if (after < before - before / 6) {
                ++darkened;
                keptLight += after;
                hadLight += before;
            }
        }
    }
    EXPECT_GT(darkened, 300) << "the shadow beside and under the bike";
    EXPECT_LT(keptLight, hadLight * 3 / 4) << "a shadow, not a shade";
    // Away from the bike and what stands near it, nothing changed.
    int changed = 0;
    for (int y = 460; y < 560; ++y) {
        for (int x = 0; x < 1280; ++x) {
            if (std::abs(brightness(Rgb(*lit, x, y)) - brightness(Rgb(*shaded, x, y))) > 24) ++changed;
        }
    }
    EXPECT_LT(changed, 20) << "the road and grass in front of the camera";
}

TEST(Screenshot, WithoutADisplayTheGameSaysSoAndSuggestsHeadless) {
    const fs::path dir = fs::temp_directory_path() / ("rampline-nodisplay-" + std::to_string(getpid()));
    const fs::path err = dir.string() + ".err";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 '" RAMPLINE_BINARY
                                "' --data-dir '" + dir.string() + "' 2>'" + err.string() + "'";
    EXPECT_EQ(RunCommand(command), 1);
    std::ifstream in(err);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("--headless"), std::string::npos) << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    fs::remove_all(dir);
    fs::remove(err);
}

}  // namespace
