// Sound on the desktop: clips play on a device, a missing clip logs one error and stays silent,
// and a machine without a sound device plays on silently.
#include <gtest/gtest.h>

#include <cstdlib>

#include "desktop/MixerAudioBackend.h"
#include "engine/Log.h"

namespace {

TEST(MixerAudioBackend, SoundsPlayOnADeviceAndMissingClipsStaySilent) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);  // a device that plays into nothing, on any machine
    engine::LogCapture log;
    desktop::MixerAudioBackend audio(RAMPLINE_ASSETS_DIR "/sounds");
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

TEST(MixerAudioBackend, NoSoundDeviceLogsOneLineAndPlaysOnSilently) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    engine::LogCapture log;
    desktop::MixerAudioBackend audio(RAMPLINE_ASSETS_DIR "/sounds");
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
