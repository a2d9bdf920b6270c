// Writes the level and theme textures as PNG files, drawn from nothing but math, so every
// surface the game shows is its own. Deterministic: the same program writes the same bytes.
//   rampline_texturegen <assets>/textures
// Ground textures tile seamlessly (each ground tile shows one copy). The greyscale ones are
// tinted by the material colour of what they cover; the coloured ones are meant for white.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {

struct Rgb {
    double r, g, b;
};

Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Grey(double v) { return {v, v, v}; }
Rgb Scale(Rgb c, double s) { return {c.r * s, c.g * s, c.b * s}; }

double Hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<double>(h & 0xffffff) / 16777215.0;
}

// Value noise that repeats every `period` cells, so a texture made of it tiles.
double Noise(double x, double y, int period, int seed) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    auto at = [&](int i, int j) { return Hash(((i % period) + period) % period, ((j % period) + period) % period, seed); };
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * sx;
    const double bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
}

// Several octaves over a texture of `size` pixels; u, v in 0..1; base cells across the texture.
double Fractal(double u, double v, int cells, int octaves, int seed) {
    double sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        const int period = cells << o;
        sum += Noise(u * period, v * period, period, seed + o) * amplitude;
        weight += amplitude;
        amplitude *= 0.5;
    }
    return sum / weight;
}

using Shader = std::function<Rgb(double u, double v, int x, int y)>;

bool Write(const std::string& dir, const std::string& name, int width, int height, const Shader& shade) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgb c = shade((x + 0.5) / width, (y + 0.5) / height, x, y);
            auto byte = [](double v) { return static_cast<std::uint8_t>(std::lround(std::fmin(1.0, std::fmax(0.0, v)) * 255)); };
            std::uint8_t* p = &pixels[static_cast<std::size_t>((y * width + x) * 4)];
            p[0] = byte(c.r);
            p[1] = byte(c.g);
            p[2] = byte(c.b);
            p[3] = 255;
        }
    }
    const std::string path = dir + "/" + name + ".png";
    if (!stbi_write_png(path.c_str(), width, height, 4, pixels.data(), width * 4)) {
        std::fprintf(stderr, "rampline_texturegen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: rampline_texturegen <assets>/textures\n");
        return 2;
    }
    const std::string dir = argv[1];
    bool ok = true;
    constexpr double kPi = 3.14159265358979;

    // Grass: patches and fine blades, light enough for the look's ground colour to tint.
    ok &= Write(dir, "ground_grass", 256, 256, [](double u, double v, int x, int y) {
        const double patches = Fractal(u, v, 4, 3, 11);
        const double blades = Hash(x, y, 3) * 0.5 + Hash(x / 2, y / 2, 5) * 0.5;
        return Grey(0.72 + 0.22 * patches + 0.1 * (blades - 0.5));
    });
    // Paving: square slabs with joints, a little weathering.
    ok &= Write(dir, "ground_paving", 256, 256, [](double u, double v, int x, int y) {
        const int slabs = 8;
        const double su = u * slabs - std::floor(u * slabs), sv = v * slabs - std::floor(v * slabs);
        const bool joint = su < 0.04 || sv < 0.04;
        const double slab = Hash(static_cast<int>(u * slabs), static_cast<int>(v * slabs), 9);
        const double grain = Hash(x, y, 4);
        return Grey(joint ? 0.55 : 0.8 + 0.1 * slab + 0.06 * grain + 0.06 * Fractal(u, v, 4, 2, 21));
    });
    // Snow: broad drifts with blue shade in their hollows, wind ripples across them, and glints,
    // so a flat field still shows its shape and speed under a bright sky.
    ok &= Write(dir, "ground_snow", 256, 256, [kPi](double u, double v, int x, int y) {
        const double drift = Fractal(u, v, 3, 3, 31);
        const double warp = Fractal(u, v, 2, 2, 33);
        const double ripple = 0.5 + 0.5 * std::sin((u * 10 + v * 4 + warp * 2.5) * 2 * kPi);
        const double light = std::clamp(0.42 + 0.55 * drift + 0.12 * ripple + 0.04 * Hash(x, y, 6), 0.0, 1.0);
        if (Hash(x, y, 12) > 0.992) return Grey(1.0);
        return Mix(Rgb{0.6, 0.68, 0.84}, Rgb{1.0, 1.0, 1.0}, light);
    });
    // Sand: wind ripples across a soft noise.
    ok &= Write(dir, "ground_sand", 256, 256, [kPi](double u, double v, int x, int y) {
        const double warp = Fractal(u, v, 2, 2, 41);
        const double ripple = 0.5 + 0.5 * std::sin((v * 24 + warp * 3) * 2 * kPi);
        return Grey(0.8 + 0.08 * ripple + 0.08 * Fractal(u, v, 4, 3, 43) + 0.03 * Hash(x, y, 7));
    });
    // Road, as laid on a road piece's top: u runs along the road, v across it.
    ok &= Write(dir, "road", 256, 128, [](double u, double v, int x, int y) {
        const Rgb asphalt = Grey(0.2 + 0.05 * Fractal(u, v, 8, 2, 51) + 0.04 * Hash(x, y, 8));
        const bool edge = (v > 0.05 && v < 0.08) || (v > 0.92 && v < 0.95);
        const double dash = u * 4 - std::floor(u * 4);
        const bool centre = v > 0.485 && v < 0.515 && dash > 0.1 && dash < 0.6;
        if (edge) return Grey(0.92);
        if (centre) return Rgb{0.95, 0.78, 0.2};
        return asphalt;
    });
    // Ramps: bold red and white bands across the slope, readable at speed.
    ok &= Write(dir, "ramp_stripes", 128, 128, [](double u, double, int x, int y) {
        const bool red = static_cast<int>(u * 8) % 2 == 0;
        const double grain = 0.04 * Hash(x, y, 10);
        return red ? Rgb{0.86 - grain, 0.16, 0.12} : Grey(0.95 - grain);
    });
    // Pillars and gate posts: bands around the cylinder.
    ok &= Write(dir, "pillar_stripes", 64, 128, [](double, double v, int, int) {
        return static_cast<int>(v * 6) % 2 == 0 ? Rgb{0.9, 0.2, 0.15} : Grey(0.95);
    });
    // Water: deep blue with bright wind ripples.
    ok &= Write(dir, "water", 256, 256, [kPi](double u, double v, int x, int y) {
        const double swell = Fractal(u, v, 4, 3, 61);
        const double ripple = std::pow(0.5 + 0.5 * std::sin((u * 10 + swell * 4) * 2 * kPi), 8);
        const Rgb deep{0.08, 0.3, 0.6}, light{0.45, 0.75, 0.95};
        return Mix(Mix(deep, Rgb{0.12, 0.42, 0.72}, swell), light, ripple * 0.6 + 0.05 * Hash(x, y, 12));
    });
    // Containers: corrugated ribs and a darker frame, tinted by the container's colour.
    ok &= Write(dir, "container", 128, 128, [kPi](double u, double v, int, int) {
        const bool frame = u < 0.04 || u > 0.96 || v < 0.05 || v > 0.95;
        const double rib = 0.5 + 0.5 * std::cos(u * 24 * 2 * kPi);
        return Grey(frame ? 0.55 : 0.78 + 0.2 * rib);
    });
    // Decks: steel tread plate in bolted panels, tinted by the deck's colour; light enough that a
    // raised deck still reads apart from the asphalt around it.
    ok &= Write(dir, "deck_plates", 256, 256, [](double u, double v, int x, int y) {
        const int panels = 4;
        const double pu = u * panels - std::floor(u * panels), pv = v * panels - std::floor(v * panels);
        if (pu < 0.025 || pv < 0.025) return Grey(0.5);
        const bool bolt = (pu < 0.09 || pu > 0.94) && (pv < 0.09 || pv > 0.94);
        if (bolt) return Grey(1.0);
        // Raised diamonds in a lattice, each lit from one side.
        const double du = u * 48 - std::floor(u * 48), dv = v * 48 - std::floor(v * 48);
        const bool tread = std::fabs(du - 0.5) + std::fabs(dv - 0.5) < 0.22;
        const double wear = 0.06 * Fractal(u, v, 4, 2, 71) + 0.03 * Hash(x, y, 15);
        return Grey((tread ? (du < 0.5 ? 1.0 : 0.8) : 0.86) - wear);
    });
    // Buildings: rows of windows on a plain wall, some lit.
    ok &= Write(dir, "building_windows", 256, 256, [](double u, double v, int x, int y) {
        const int cols = 8, rows = 10;
        const double cu = u * cols - std::floor(u * cols), cv = v * rows - std::floor(v * rows);
        const bool window = cu > 0.22 && cu < 0.78 && cv > 0.25 && cv < 0.75;
        const double wall = 0.88 + 0.05 * Hash(x / 4, y / 4, 13);
        if (!window) return Grey(wall);
        const bool lit = Hash(static_cast<int>(u * cols), static_cast<int>(v * rows), 14) > 0.8;
        return lit ? Rgb{1.0, 0.95, 0.75} : Scale(Rgb{0.32, 0.4, 0.52}, 0.9 + 0.2 * cv);
    });
    ok &= Write(dir, "finish_checker", 256, 64, [](double u, double v, int, int) {
        const bool black = (static_cast<int>(u * 10) + static_cast<int>(v * 3)) % 2 == 0;
        return Grey(black ? 0.08 : 0.96);
    });
    // The start gate's banner: the game's name in orange block capitals on the night blue,
    // framed by an orange rim. A box's side facing -z runs its texture's columns up and its
    // rows across, so the lettering is written turned: along = across the banner, down = from
    // its top edge.
    ok &= Write(dir, "banner_rampline", 64, 512, [](double columns, double rows, int, int) {
        const double u = rows, v = 1 - columns;
        static const char* const kGlyphs[][7] = {
            {"1111.", "1...1", "1...1", "1111.", "1.1..", "1..1.", "1...1"},  // R
            {".111.", "1...1", "1...1", "11111", "1...1", "1...1", "1...1"},  // A
            {"1...1", "11.11", "1.1.1", "1.1.1", "1...1", "1...1", "1...1"},  // M
            {"1111.", "1...1", "1...1", "1111.", "1....", "1....", "1...."},  // P
            {"1....", "1....", "1....", "1....", "1....", "1....", "11111"},  // L
            {"11111", "..1..", "..1..", "..1..", "..1..", "..1..", "11111"},  // I
            {"1...1", "11..1", "1.1.1", "1..11", "1...1", "1...1", "1...1"},  // N
            {"11111", "1....", "1....", "1111.", "1....", "1....", "11111"},  // E
        };
        const Rgb night{0.06, 0.08, 0.16}, orange{1.0, 0.62, 0.1};
        if (v < 0.08 || v > 0.92 || u < 0.01 || u > 0.99) return orange;
        // Eight letters of 5 x 7 cells with a cell between them, centred with a margin.
        constexpr int kCellsAcross = 8 * 6 - 1, kCellsDown = 7;
        const double cellsU = (u - 0.1) / 0.8 * kCellsAcross, cellsV = (v - 0.2) / 0.6 * kCellsDown;
        if (cellsU < 0 || cellsV < 0 || cellsU >= kCellsAcross || cellsV >= kCellsDown) return night;
        const int column = static_cast<int>(cellsU), row = static_cast<int>(cellsV);
        if (column % 6 == 5) return night;
        return kGlyphs[column / 6][row][column % 6] == '1' ? orange : night;
    });
    return ok ? 0 : 1;
}
