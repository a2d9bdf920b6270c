// The tolerance of the reference pictures: what a different rasteriser may change (a shade here
// and there, a few edge pixels) passes; what a player would see (a moved or missing block, a
// lighter scene) fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string>

#include "ShotComparison.h"

namespace {

// These tests pin what the picture comparison lets through and what it rejects. They build a
// synthetic scene in memory, copy it, alter chosen pixels through a callback and compare the copy
// with the untouched scene. Further tests look at the difference picture and check block averaging
// against numbers worked out by hand.
constexpr int kWidth = 640, kHeight = 360;

// A picture with some structure: a gradient sky over a darker ground.
render::RgbaImage Scene() {
    render::RgbaImage image{kWidth, kHeight, std::vector<std::uint8_t>(std::size_t{kWidth} * kHeight * 4)};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* p = &image.pixels[(std::size_t(y) * kWidth + std::size_t(x)) * 4];
            p[0] = static_cast<std::uint8_t>(y < 200 ? 90 + y / 4 : 40);
            p[1] = static_cast<std::uint8_t>(y < 200 ? 140 + y / 4 : 120 + x % 7);
            p[2] = static_cast<std::uint8_t>(y < 200 ? 230 : 50);
            p[3] = 255;
        }
    }
    return image;
}

// Hands `change` a pointer to the pixel's first byte inside the image, so writing through it edits
// the picture in place.
void Each(render::RgbaImage& image, const std::function<void(int x, int y, std::uint8_t* rgb)>& change) {
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) change(x, y, &image.pixels[(std::size_t(y) * std::size_t(image.width) + std::size_t(x)) * 4]);
    }
}

// The sum is made in int and clamped before narrowing; otherwise 250 + 10 would wrap round to 4
// instead of stopping at 255.
std::uint8_t Plus(std::uint8_t v, int by) { return static_cast<std::uint8_t>(std::clamp(v + by, 0, 255)); }

// Of 230400 pixels, 0.2% may differ, about 460. The 300 scattered ones stay below that; the
// block's 1800 (0.78%) and the line's 800 (0.35%) do not. A shade of 2 gives a mean of 2, under
// the limit of 3, while the lighter scene's step of 12 marks no pixel as differing and fails on
// the mean alone.
TEST(ShotComparison, PassesRasteriserNoiseAndFailsWhatAPlayerWouldSee) {
    struct Case {
        const char* what;
        std::function<void(int, int, std::uint8_t*)> change;
        bool passes;
    } cases[] = {
        {"the same picture", [](int, int, std::uint8_t*) {}, true},
        {"every pixel a shade off (another Mesa build)", [](int x, int y, std::uint8_t* p) { p[(x + y) % 3] = Plus(p[(x + y) % 3], 2); }, true},
        {"a scattering of edge pixels quite different (300, 0.13%)",
         [](int x, int y, std::uint8_t* p) { if (x % 64 == 0 && y % 12 == 0 && y < 360) p[0] = Plus(p[0], 120); }, true},
        {"a button-sized block gone (60 x 30)",
         [](int x, int y, std::uint8_t* p) { if (x >= 300 && x < 360 && y >= 250 && y < 280) p[0] = p[1] = p[2] = 40; }, false},
        {"a thin line of text changed (200 x 4)",
         [](int x, int y, std::uint8_t* p) { if (x >= 100 && x < 300 && y >= 20 && y < 24) p[0] = p[1] = p[2] = 255; }, false},
        {"the whole scene a little lighter (a changed light, under the per-pixel step)",
         [](int, int, std::uint8_t* p) { for (int c = 0; c < 3; ++c) p[c] = Plus(p[c], 12); }, false},
    };
    const shots::Tolerance tolerance;
    const render::RgbaImage expected = Scene();
    for (const Case& c : cases) {
        render::RgbaImage actual = expected;
        Each(actual, c.change);
        const shots::Comparison comparison = shots::Compare(expected, actual, tolerance);
        EXPECT_EQ(comparison.Within(tolerance), c.passes) << c.what << ": " << comparison.Summary(tolerance);
    }
    render::RgbaImage smaller = expected;
    smaller.height -= 1;
    // The buffer shrinks with the height, so the remaining rows are identical and only the size
    // can make the comparison fail.
    smaller.pixels.resize(std::size_t{kWidth} * (kHeight - 1) * 4);
    EXPECT_FALSE(shots::Compare(expected, smaller, tolerance).Within(tolerance)) << "a picture of another size";
}

TEST(ShotComparison, TheDifferencePictureMarksChangedPixelsRed) {
    const render::RgbaImage expected = Scene();
    render::RgbaImage actual = expected;
    // Green goes from 142 to 242 here, a step of 100 against the default threshold of 24.
    Each(actual, [](int x, int y, std::uint8_t* p) { if (x == 10 && y == 10) p[1] = Plus(p[1], 100); });
    const shots::Comparison comparison = shots::Compare(expected, actual, shots::Tolerance{});
    EXPECT_EQ(comparison.differing, 1);
    const std::uint8_t* changed = &comparison.difference.pixels[(10 * std::size_t{kWidth} + 10) * 4];
    const std::uint8_t* same = &comparison.difference.pixels[(20 * std::size_t{kWidth} + 10) * 4];
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::array<int, 3>{changed[0], changed[1], changed[2]}), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(same[0], same[2]) << "an unchanged pixel is grey";
}

TEST(ShotComparison, DownscalingAveragesEachBlock) {
    // The left block's red is (0 + 100 + 200 + 100) / 4 = 100 and its blue 1 / 4, stored as 0; the
    // right block's 7, 9, 7, 9 average to 8.
    render::RgbaImage image{4, 2, {0, 0, 0, 255, 100, 10, 0, 255, 7, 7, 7, 255, 9, 9, 9, 255,
                                   200, 30, 0, 255, 100, 0, 1, 255, 7, 7, 7, 255, 9, 9, 9, 255}};
    const render::RgbaImage half = shots::Downscale(image, 2);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(half.pixels, (std::vector<std::uint8_t>{100, 10, 0, 255, 8, 8, 8, 255}));
}

}  // namespace
