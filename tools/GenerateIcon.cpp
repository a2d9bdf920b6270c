// Writes the game's icon, a bike in the air over a ramp, from one list of shapes: a scalable SVG
// and PNG files at the desktop's icon sizes, rasterised here with 8x8 samples a pixel. The
// shapes are bold enough to read at 16 px. Deterministic: the same program writes the same bytes.
//   rampline_icongen <icons folder> <window icon PNG>
// The folder gets <size>x<size>/apps/<desktop id>.png and scalable/apps/<desktop id>.svg (the
// hicolor theme's layout); the window icon is the 128 px one.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "RamplineVersion.h"

namespace {

// Builds one list of shapes in a 64-unit square and renders it twice over: as pixels, by testing
// sample points against each shape, and as SVG elements. The list's order is the paint order in
// both, and both use the same gradient and rounded clip, so a change to the shapes reaches every
// output. A new kind of shape needs a case in the coverage test as well as in the SVG writer, or
// the two drift apart.
constexpr double kCanvas = 64;  // the shapes' units; the SVG's view box
constexpr const char* kIconName = RAMPLINE_APP_ID;
constexpr int kSizes[] = {16, 32, 48, 64, 128, 256, 512};

// Components must stay within 0..255: they are narrowed to bytes for the PNG and written as two
// hex digits each for the SVG.
struct Rgb {
    int r, g, b;
};

// In canvas units with y pointing down, as in both the pixel rows and SVG.
struct Point {
    double x, y;
};

// One shape, painted over the ones before it. All of them are clipped to the rounded square.
struct Shape {
    // The kind decides which of the fields below are read; the others stay 0. `points` must never
    // be empty, because the SVG writer takes the first point of every shape.
    enum class Kind { Polygon, Disc, Ring, Stroke } kind;
    std::vector<Point> points;  // polygon corners; a stroke's two ends; a disc's or ring's centre
    double radius = 0;          // disc, ring
    double width = 0;           // the line of a ring or stroke
    Rgb color;
};

// The sky of the rounded square goes from kSkyTop to kSkyBottom.
constexpr Rgb kSkyTop{47, 111, 196}, kSkyBottom{139, 205, 245};
// Radius of the square's corners, shared by the sample test and the SVG clip path.
constexpr double kCorner = 13;

// Listed from back to front: the ground lies behind the ramp, and the bike is drawn over both.
// Moving an entry changes what hides what.
std::vector<Shape> IconShapes() {
    const Rgb ground{46, 125, 70}, ramp{245, 146, 32}, rampSide{196, 96, 20}, bike{24, 28, 46},
        helmet{230, 57, 70};
    // The front wheel's centre is 8 units higher than the rear one's, which tilts the bike nose
    // up.
    const Point rear{30, 27}, front{50, 19};
    std::vector<Shape> shapes;
    shapes.push_back({Shape::Kind::Polygon, {{0, 50}, {64, 50}, {64, 64}, {0, 64}}, 0, 0, ground});
    shapes.push_back({Shape::Kind::Polygon, {{2, 50}, {40, 50}, {40, 33}}, 0, 0, ramp});
    shapes.push_back({Shape::Kind::Polygon, {{40, 33}, {40, 50}, {45, 50}}, 0, 0, rampSide});
    shapes.push_back({Shape::Kind::Ring, {rear}, 7.5, 4.5, bike});
    shapes.push_back({Shape::Kind::Ring, {front}, 7.5, 4.5, bike});
    const Point pedal{39, 24}, seat{35, 16}, bars{46, 10};
    // The first pair spells out its type so that the list's element type can be deduced; the bare
    // braces after it are converted to that type.
    for (auto [a, b] : {std::pair{rear, pedal}, {pedal, front}, {rear, seat}, {seat, pedal}, {seat, bars},
                        {bars, front}}) {
        shapes.push_back({Shape::Kind::Stroke, {a, b}, 0, 4, bike});
    }
    shapes.push_back({Shape::Kind::Stroke, {{37, 13}, {43, 6}}, 0, 4.5, bike});  // the rider's back
    // Last, so that the helmet covers the upper end of the rider's back.
    shapes.push_back({Shape::Kind::Disc, {{45, 5.5}}, 4, 0, helmet});
    return shapes;
}

// Projects the point onto the line and clamps the position to the segment, which gives strokes
// round ends. For (35, 20) and the segment (35, 16) to (39, 24), t is 32 / 80 = 0.4, the nearest
// point (36.6, 19.2) and the distance about 1.79, inside a stroke of width 4. The two ends must
// differ, as their squared distance is the divisor.
double DistanceToSegment(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy);
}

// Counts the edges crossed by a ray towards larger x; an odd count means inside. For the ramp and
// (30, 45), the slope is crossed at x = 13.2, behind the point, and the upright edge at x = 40,
// ahead of it: one crossing, so inside.
bool InsidePolygon(Point p, const std::vector<Point>& corners) {
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const Point a = corners[i], b = corners[j];
        // Using the same strict comparison for both ends counts a shared corner once, and skips
        // horizontal edges, which would otherwise divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

bool Covers(const Shape& shape, Point p) {
    switch (shape.kind) {
        case Shape::Kind::Polygon: return InsidePolygon(p, shape.points);
        case Shape::Kind::Disc: return std::hypot(p.x - shape.points[0].x, p.y - shape.points[0].y) <= shape.radius;
        case Shape::Kind::Ring:
            // The line is centred on the radius, as an SVG stroke is: radius 7.5 and width 4.5
            // cover distances from 5.25 to 9.75.
            return std::abs(std::hypot(p.x - shape.points[0].x, p.y - shape.points[0].y) - shape.radius) <=
                   shape.width / 2;
        case Shape::Kind::Stroke: return DistanceToSegment(p, shape.points[0], shape.points[1]) <= shape.width / 2;
    }
    return false;
}

bool InsideRoundedSquare(Point p) {
    // The nearest point of the inner square, 13 to 51 on each axis. (1, 32) is 12 away from it and
    // inside; (1, 1) is about 17 away from (13, 13) and falls outside the rounded corner.
    const double cx = std::clamp(p.x, kCorner, kCanvas - kCorner), cy = std::clamp(p.y, kCorner, kCanvas - kCorner);
    return p.x >= 0 && p.y >= 0 && p.x <= kCanvas && p.y <= kCanvas && std::hypot(p.x - cx, p.y - cy) <= kCorner;
}

// Linear from top to bottom, like the SVG's gradient: y = 32 gives (93, 158, 221).
Rgb Sky(double y) {
    const double t = y / kCanvas;
    auto mix = [t](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * t)); };
    return {mix(kSkyTop.r, kSkyBottom.r), mix(kSkyTop.g, kSkyBottom.g), mix(kSkyTop.b, kSkyBottom.b)};
}

bool WritePng(const std::filesystem::path& file, const std::vector<Shape>& shapes, int size) {
    constexpr int kSamples = 8;
    std::vector<unsigned char> pixels(static_cast<std::size_t>(size) * size * 4);
    // Canvas units per pixel: 4 at 16 px, 0.125 at 512 px. The shapes themselves are never scaled.
    const double unit = kCanvas / size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double r = 0, g = 0, b = 0;
            int covered = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // The half step puts each sample in the middle of its cell, so the samples lie
                    // evenly within the pixel.
                    const Point p{(x + (sx + 0.5) / kSamples) * unit, (y + (sy + 0.5) / kSamples) * unit};
                    if (!InsideRoundedSquare(p)) continue;
                    Rgb c = Sky(p.y);
                    // No early exit: the last shape that covers the sample wins, which is what
                    // painting in order would give.
                    for (const Shape& shape : shapes) {
                        if (Covers(shape, p)) c = shape.color;
                    }
                    r += c.r, g += c.g, b += c.b;
                    ++covered;
                }
            }
            unsigned char* out = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            // Colour is averaged over the covered samples only and coverage goes into alpha, so
            // edge pixels do not darken. With 16 of 64 samples covered, the colour keeps its full
            // strength and alpha is 64. Without any, the pixel stays at its initial zeros and the
            // division by zero is avoided.
            if (covered) {
                out[0] = static_cast<unsigned char>(std::lround(r / covered));
                out[1] = static_cast<unsigned char>(std::lround(g / covered));
                out[2] = static_cast<unsigned char>(std::lround(b / covered));
            }
            out[3] = static_cast<unsigned char>(std::lround(255.0 * covered / (kSamples * kSamples)));
        }
    }
    std::filesystem::create_directories(file.parent_path());
    return stbi_write_png(file.c_str(), size, size, 4, pixels.data(), size * 4) != 0;
}

std::string Hex(Rgb c) {
    // Room for '#', six digits and the terminator; (230, 57, 70) becomes #e63946.
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// %g drops trailing zeros, so 64 is written as "64" and 7.5 as "7.5".
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

bool WriteSvg(const std::filesystem::path& file, const std::vector<Shape>& shapes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    const std::string c = Number(kCanvas);
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << c << "\" height=\"" << c << "\" viewBox=\"0 0 "
        << c << " " << c << "\">\n"
        << "  <defs>\n"
        << "    <linearGradient id=\"sky\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\">\n"
        << "      <stop offset=\"0\" stop-color=\"" << Hex(kSkyTop) << "\"/>\n"
        << "      <stop offset=\"1\" stop-color=\"" << Hex(kSkyBottom) << "\"/>\n"
        << "    </linearGradient>\n"
        << "    <clipPath id=\"tile\"><rect width=\"" << c << "\" height=\"" << c << "\" rx=\"" << Number(kCorner)
        << "\"/></clipPath>\n"
        << "  </defs>\n"
        << "  <g clip-path=\"url(#tile)\">\n"
        << "    <rect width=\"" << c << "\" height=\"" << c << "\" fill=\"url(#sky)\"/>\n";
    // SVG paints later elements over earlier ones, so writing in list order keeps the same
    // overlaps as the PNGs.
    for (const Shape& shape : shapes) {
        const std::string color = Hex(shape.color);
        const Point p = shape.points[0];
        switch (shape.kind) {
            case Shape::Kind::Polygon: {
                out << "    <polygon fill=\"" << color << "\" points=\"";
                for (std::size_t i = 0; i < shape.points.size(); ++i) {
                    out << (i ? " " : "") << Number(shape.points[i].x) << "," << Number(shape.points[i].y);
                }
                out << "\"/>\n";
                break;
            }
            case Shape::Kind::Disc:
                out << "    <circle cx=\"" << Number(p.x) << "\" cy=\"" << Number(p.y) << "\" r=\""
                    << Number(shape.radius) << "\" fill=\"" << color << "\"/>\n";
                break;
            case Shape::Kind::Ring:
                out << "    <circle cx=\"" << Number(p.x) << "\" cy=\"" << Number(p.y) << "\" r=\""
                    << Number(shape.radius) << "\" fill=\"none\" stroke=\"" << color << "\" stroke-width=\""
                    << Number(shape.width) << "\"/>\n";
                break;
            case Shape::Kind::Stroke:
                // The round caps match the clamped distance used for the samples; butt ends would
                // make the strokes shorter than in the PNGs.
                out << "    <line x1=\"" << Number(p.x) << "\" y1=\"" << Number(p.y) << "\" x2=\""
                    << Number(shape.points[1].x) << "\" y2=\"" << Number(shape.points[1].y) << "\" stroke=\"" << color
                    << "\" stroke-width=\"" << Number(shape.width) << "\" stroke-linecap=\"round\"/>\n";
                break;
        }
    }
    out << "  </g>\n</svg>\n";
    // A stream's error state sticks, so a failed open or an earlier failed write also shows up
    // here.
    return static_cast<bool>(out);
}

}  // namespace

// Returns 2 for wrong arguments and 1 at the first file that cannot be written, leaving those
// already written in place.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: rampline_icongen <icons folder> <window icon PNG>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::vector<Shape> shapes = IconShapes();
    const std::string file = std::string(kIconName) + ".png";
    for (int size : kSizes) {
        const auto path = folder / (std::to_string(size) + "x" + std::to_string(size)) / "apps" / file;
        if (!WritePng(path, shapes, size)) {
            std::fprintf(stderr, "rampline_icongen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    const auto svg = folder / "scalable" / "apps" / (std::string(kIconName) + ".svg");
    if (!WriteSvg(svg, shapes)) {
        std::fprintf(stderr, "rampline_icongen: cannot write %s\n", svg.c_str());
        return 1;
    }
    // Rendered afresh from the same shapes, so it has the same pixels as the 128 px file in the
    // theme folder.
    if (!WritePng(argv[2], shapes, 128)) {
        std::fprintf(stderr, "rampline_icongen: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
