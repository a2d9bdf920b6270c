/*
 * Turns clip names into sounds on SDL_mixer channels and hands callers a voice number for each.
 * Play fetches the chunk through a cache, lets the mixer pick a channel and records the voice in
 * channels_; later calls find the channel again by that number. Volumes are kept unscaled per
 * channel, so a master change can be reapplied.
 */
#include "render/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/Log.h"

namespace render {
namespace {
constexpr int kChannels = 32;
}

std::unique_ptr<engine::AudioBackend> MixerAudioBackend::Create(std::filesystem::path soundsDir) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        engine::Log::Warning("No audio device (", SDL_GetError(), "): playing on without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::make_unique<engine::SilentAudioBackend>();
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend(std::move(soundsDir)));
    // One entry per allocated mixer channel, so a channel number indexes channels_ directly.
    backend->channels_.resize(kChannels);
    return backend;
}

// Order matters: playback stops before the chunks it reads are freed, and they are freed before
// the mixer closes.
MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : clips_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A failed load is cached as null too, so the disk is tried and the error logged once per name.
Mix_Chunk* MixerAudioBackend::Clip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    const auto path = dir_ / (name + ".wav");
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    if (!chunk) engine::Log::Error("Sound missing or unreadable: ", path.string(), " (", Mix_GetError(), "); silent");
    clips_.emplace(name, chunk);
    return chunk;
}

// Returns 0 when nothing started; real voices count up from 1.
int MixerAudioBackend::Play(const std::string& clip, bool loop, float volume) {
    Mix_Chunk* chunk = Clip(clip);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channels_.size())) return 0;  // every channel busy
    const int voice = nextVoice_++;
    // Overwriting the entry retires the channel's previous voice, whose number then matches
    // nothing.
    channels_[static_cast<std::size_t>(channel)] = {voice, std::clamp(volume, 0.0f, 1.0f)};
    ApplyVolume(channel);
    return voice;
}

int MixerAudioBackend::ChannelOf(int voice) const {
    for (std::size_t c = 0; c < channels_.size(); ++c) {
        if (channels_[c].voice == voice) return static_cast<int>(c);
    }
    return -1;
}

void MixerAudioBackend::Stop(int voice) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        Mix_HaltChannel(channel);
        channels_[static_cast<std::size_t>(channel)].voice = 0;
    }
}

// A clip that ends by itself leaves its voice in channels_, so the mixer must be asked as well.
bool MixerAudioBackend::IsPlaying(int voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::SetVoiceVolume(int voice, float volume) {
    if (const int channel = ChannelOf(voice); channel >= 0) {
        channels_[static_cast<std::size_t>(channel)].volume = std::clamp(volume, 0.0f, 1.0f);
        ApplyVolume(channel);
    }
}

void MixerAudioBackend::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    for (int c = 0; c < static_cast<int>(channels_.size()); ++c) ApplyVolume(c);
}

void MixerAudioBackend::ApplyVolume(int channel) {
    const float v = channels_[static_cast<std::size_t>(channel)].volume * master_;
    // Rounds to the mixer's 0..128 scale: volume 0.5 under master 0.5 gives 32.
    Mix_Volume(channel, static_cast<int>(v * MIX_MAX_VOLUME + 0.5f));
}

}  // namespace render
