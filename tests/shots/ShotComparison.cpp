/*
 * Shrinks screenshots, compares two pictures pixel by pixel and writes reference PNGs. Compare
 * gathers the figures and paints a difference picture, Within turns the figures into a verdict,
 * and Summary puts them into words. Pass the same Tolerance to all three, because the count of
 * differing pixels already depends on its channel limit. Pixels are four bytes, RGBA, in rows
 * without padding.
 */
#include "ShotComparison.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <sstream>
#include <vector>

#include <SDL2/SDL_image.h>

namespace shots {

// Both limits are inclusive and both must hold. The share catches clear changes in a few pixels,
// the mean a faint shift spread over many.
bool Comparison::Within(const Tolerance& tolerance) const {
    return sameSize && differingShare <= tolerance.differingShare && meanDifference <= tolerance.meanDifference;
}

std::string Comparison::Summary(const Tolerance& tolerance) const {
    // Compare stops early on a size mismatch, so there are no figures to report.
    if (!sameSize) return "the pictures differ in size";
    std::ostringstream out;
    out.precision(3);
    out << differing << " pixels (" << differingShare * 100 << "%, at most " << tolerance.differingShare * 100
        << "%) differ by more than " << tolerance.channel << "/255; mean difference " << meanDifference
        << " (at most " << tolerance.meanDifference << "), largest " << largest;
    return out.str();
}

render::RgbaImage Downscale(const render::RgbaImage& image, int factor) {
    render::RgbaImage out;
    // Integer division drops leftover columns and rows: a width of 1281 at factor 2 gives 640. The
    // factor must be at least 1.
    out.width = image.width / factor;
    out.height = image.height / factor;
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height) * 4);
    const auto at = [](int width, int x, int y) {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    };
    const int area = factor * factor;
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            for (std::size_t c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < factor; ++dy) {
                    for (int dx = 0; dx < factor; ++dx) sum += image.pixels[at(image.width, x * factor + dx, y * factor + dy) + c];
                }
                // Adding half the area rounds to nearest: 10, 10, 11 and 11 sum to 42, and (42 +
                // 2) / 4 gives 11 where plain division gives 10.
                out.pixels[at(out.width, x, y) + c] = static_cast<std::uint8_t>((sum + area / 2) / area);
            }
        }
    }
    return out;
}

bool WriteRgbPng(const std::filesystem::path& path, const render::RgbaImage& image) {
    std::vector<std::uint8_t> rgb;
    rgb.reserve(image.pixels.size() / 4 * 3);
    // Copies red, green and blue; the end pointer, at alpha, is exclusive.
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) rgb.insert(rgb.end(), &image.pixels[i], &image.pixels[i + 3]);
    // SDL_image writes through libpng, whose filters and deflate make these pictures a quarter
    // smaller than the renderer's stb writer does.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), image.width, image.height, 24, image.width * 3,
                                                              SDL_PIXELFORMAT_RGB24);
    if (!surface) return false;
    const bool written = IMG_SavePNG(surface, path.string().c_str()) == 0;
    // The surface only borrows the bytes of rgb, so freeing it leaves them to the vector, which
    // has to outlive it.
    SDL_FreeSurface(surface);
    return written;
}

Comparison Compare(const render::RgbaImage& expected, const render::RgbaImage& actual, const Tolerance& tolerance) {
    Comparison result;
    result.sameSize = expected.width == actual.width && expected.height == actual.height &&
                      expected.pixels.size() == actual.pixels.size();
    if (!result.sameSize) return result;
    result.difference = expected;
    long long total = 0;
    for (std::size_t i = 0; i < expected.pixels.size(); i += 4) {
        int step = 0;
        // A pixel's step is its largest channel difference; alpha is ignored.
        for (std::size_t c = 0; c < 3; ++c) step = std::max(step, std::abs(expected.pixels[i + c] - actual.pixels[i + c]));
        total += step;
        result.largest = std::max(result.largest, step);
        std::uint8_t* shown = &result.difference.pixels[i];
        // Taken before the pixel is overwritten. Dividing the sum by 9 gives a third of the
        // average, so white becomes 85 and the marks stand out.
        const auto grey = static_cast<std::uint8_t>((shown[0] + shown[1] + shown[2]) / 9);
        if (step > tolerance.channel) {
            ++result.differing;
            shown[0] = 255, shown[1] = 0, shown[2] = 0;
        } else if (step > 0) {
            // Even a step of 1 adds 46 to blue, enough to be seen; the cap keeps large sums within
            // a byte.
            shown[0] = grey, shown[1] = grey, shown[2] = static_cast<std::uint8_t>(std::min(255, grey + 40 + step * 6));
        } else {
            shown[0] = grey, shown[1] = grey, shown[2] = grey;
        }
        shown[3] = 255;
    }
    const double pixels = static_cast<double>(expected.pixels.size() / 4);
    // Empty pictures count as equal; 0 / 0 would give NaN, which fails the comparisons in Within.
    result.differingShare = pixels > 0 ? static_cast<double>(result.differing) / pixels : 0;
    result.meanDifference = pixels > 0 ? static_cast<double>(total) / pixels : 0;
    return result;
}

}  // namespace shots
