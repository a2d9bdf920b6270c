// What the desktop game does with asset files that are missing or broken: one error in the
// log, then a fallback (no text, a plain colour, silence), and never a crash.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "UiTestScene.h"
#include "engine/Log.h"
#include "render/FontLibrary.h"
#include "render/Image.h"
#include "render/MixerAudioBackend.h"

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
    render::FontLibrary fonts(dir);
    EXPECT_EQ(fonts.Get(false, 24), nullptr);  // missing
    EXPECT_EQ(fonts.Get(false, 30), nullptr);
    EXPECT_EQ(fonts.Get(true, 24), nullptr);   // unreadable
    EXPECT_EQ(fonts.Get(true, 30), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
    fs::remove_all(dir);
}

TEST(AssetFallback, SoundsPlayOnADeviceAndMissingClipsStaySilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that plays into nothing, on any machine
    rendertest::UiTestScene scene;
    engine::LogCapture log;
    render::MixerAudioBackend audio(RAMPLINE_ASSETS_DIR "/sounds");
    const int music = audio.Play("menu_music", true, 0.8f);  // before the device opens
    EXPECT_TRUE(audio.IsPlaying(music));
    ASSERT_TRUE(audio.OpenDevice());
    EXPECT_TRUE(audio.IsPlaying(music)) << "a loop requested early starts when the device opens";

    EXPECT_EQ(audio.Play("no_such_clip", false, 1), 0);
    EXPECT_EQ(audio.Play("no_such_clip", true, 1), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    const int click = audio.Play("click", false, 1);
    EXPECT_GT(click, 0);
    audio.Stop(music);
    EXPECT_FALSE(audio.IsPlaying(music));
}

TEST(AssetFallback, NoSoundDeviceLogsOneLineAndPlaysOnSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    rendertest::UiTestScene scene;
    engine::LogCapture log;
    render::MixerAudioBackend audio(RAMPLINE_ASSETS_DIR "/sounds");
    EXPECT_FALSE(audio.OpenDevice());
    EXPECT_EQ(log.Entries().size(), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No audio device"));
    // As on the silent backend: a loop plays until stopped, a one-shot is over at once.
    const int loop = audio.Play("engine", true, 1);
    const int shot = audio.Play("click", false, 1);
    EXPECT_TRUE(audio.IsPlaying(loop));
    EXPECT_FALSE(audio.IsPlaying(shot));
    audio.Stop(loop);
    EXPECT_FALSE(audio.IsPlaying(loop));
}

}  // namespace
