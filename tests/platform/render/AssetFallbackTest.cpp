// What the desktop game does with asset files that are missing or broken: one error in the
// log, then a fallback (no text, a plain colour), and never a crash.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "UiTestScene.h"
#include "engine/Log.h"
#include "render/FontLibrary.h"
#include "render/Image.h"

namespace {

namespace fs = std::filesystem;

fs::path TempDir(const char* name) {
    fs::path dir = fs::temp_directory_path() / (std::string("rampline-render-") + name + "-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

TEST(AssetFallback, ImageBytesThatDoNotDecodeGiveNoImage) {
    EXPECT_FALSE(render::DecodeImage({}).has_value());
    EXPECT_FALSE(render::DecodeImage({0x89, 'P', 'N', 'G', 0, 1, 2, 3, 4, 5}).has_value());
    EXPECT_FALSE(render::LoadImageFile("/nonexistent/picture.png").has_value());
}

// Images come from downloads as well as from the game's files, so only the two formats the game
// uses are decoded: the library's other loaders (SVG, BMP, ...) never see outside bytes.
TEST(AssetFallback, OnlyPngAndJpegDecode) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><rect width="4" height="4"/></svg>)";
    // A 1x1 24-bit BMP: file header, info header, one padded pixel.
    const std::vector<std::uint8_t> bmp{'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0,
                                        1, 0, 24, 0, 0, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                        0, 0, 255, 0};
    EXPECT_FALSE(render::DecodeImage(std::vector<std::uint8_t>(svg.begin(), svg.end())).has_value());
    EXPECT_FALSE(render::DecodeImage(bmp).has_value());
    for (const char* seed : {"rgba.png", "small.jpg"}) {
        auto image = render::LoadImageFile(fs::path(RAMPLINE_FUZZ_CORPUS_DIR) / "image" / seed);
        ASSERT_TRUE(image.has_value()) << seed;
        EXPECT_EQ(image->width, 8) << seed;
        EXPECT_EQ(image->height, 6) << seed;
    }
}

TEST(AssetFallback, PngRoundTripKeepsEveryPixel) {
    const fs::path dir = TempDir("png");
    render::RgbaImage image{3, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 8, 7, 255, 1, 2, 3, 255, 200, 100, 50, 255}};
    ASSERT_TRUE(render::WritePng(dir / "tiny.png", image));
    auto back = render::LoadImageFile(dir / "tiny.png");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->width, 3);
    EXPECT_EQ(back->height, 2);
    EXPECT_EQ(back->pixels, image.pixels);
    fs::remove_all(dir);
}

TEST(AssetFallback, MissingOrBrokenFontLogsOnceAndDrawsNoText) {
    const fs::path dir = TempDir("fonts");
    std::ofstream(dir / "DejaVuSans-Bold.ttf") << "this is not a font file at all";
    engine::LogCapture log;
    render::FontLibrary fonts({dir / "DejaVuSans.ttf", dir / "DejaVuSans-Bold.ttf"});
    EXPECT_EQ(fonts.Get(false, 24), nullptr);  // missing
    EXPECT_EQ(fonts.Get(false, 30), nullptr);
    EXPECT_EQ(fonts.Get(true, 24), nullptr);   // unreadable
    EXPECT_EQ(fonts.Get(true, 30), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    fs::remove_all(dir);
}

}  // namespace
