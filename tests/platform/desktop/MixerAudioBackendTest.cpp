// Sound on the desktop: clips play on a device, a missing clip logs one error and stays silent,
// and a machine without a sound device plays on silently.
#include <gtest/gtest.h>

#include <SDL.h>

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

// The music is streamed from its file through the one music stream; effects are decoded whole.
// Heard on a device that plays in real time into nothing: a click is over after its length, the
// music plays on, a second music takes the stream over, and the engine loop still changes pitch.
TEST(MixerAudioBackend, MusicStreamsWhileEffectsPlayForTheirLength) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::LogCapture log;
    desktop::MixerAudioBackend audio(RAMPLINE_ASSETS_DIR "/sounds");
    for (const char* music : {"menu_music", "game_music"}) EXPECT_TRUE(audio.Streams(music)) << music;
    for (const char* effect : {"click", "engine", "crash", "countdown"}) EXPECT_FALSE(audio.Streams(effect)) << effect;
    ASSERT_TRUE(audio.OpenDevice());

    const int menu = audio.Play("menu_music", true, 0.8f);
    const int click = audio.Play("click", false, 1);
    const int engine = audio.Play("engine", true, 0.5f);
    ASSERT_GT(menu, 0);
    ASSERT_GT(click, 0);
    EXPECT_TRUE(audio.IsPlaying(click));
    audio.SetVoicePitch(engine, 1.6f);
    audio.SetVoiceVolume(menu, 0.3f);
    audio.SetMasterVolume(0.5f);
    SDL_Delay(400);  // the click is 0.06 s long; the music loops for longer
    audio.Update();
    EXPECT_FALSE(audio.IsPlaying(click));
    EXPECT_TRUE(audio.IsPlaying(menu));
    EXPECT_TRUE(audio.IsPlaying(engine));

    const int game = audio.Play("game_music", true, 1);
    audio.Update();
    EXPECT_TRUE(audio.IsPlaying(game));
    EXPECT_FALSE(audio.IsPlaying(menu)) << "one music at a time";
    audio.SetVoiceVolume(menu, 1);  // a voice that ended changes nothing
    audio.Stop(game);
    EXPECT_FALSE(audio.IsPlaying(game));
    EXPECT_TRUE(audio.IsPlaying(engine));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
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
