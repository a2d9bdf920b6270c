/*
 * Plays clips through SDL_mixer and ties voice ids to mixer channels. Play hands out an id and
 * Start finds it a channel; channelOwner_ notes which id has each channel, since the mixer gives
 * finished channels to new sounds and an old voice must not act on a newer one's. Until OpenDevice
 * succeeds, looped voices are only remembered, and it starts them then. Clips load on first use
 * and stay loaded until the destructor.
 */
#include "desktop/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/Log.h"
#include "desktop/PitchShift.h"

namespace desktop {
namespace {
constexpr int kChannels = 32;

// The sound libraries under SDL print their own lines to stderr while they probe for a device
// that is not there; the game reports the outcome in one line of its own instead.
class QuietStderr {
public:
    // Points stderr at /dev/null and keeps a duplicate of the old descriptor for the destructor to
    // put back. This affects the whole process, so the object should live only briefly.
    QuietStderr() : saved_(dup(STDERR_FILENO)) {
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDERR_FILENO);
            close(null);
        }
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_;
};

bool OpenMixer() {
    QuietStderr quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
}

// A channel effect that replaces what the mixer read from the clip with the clip read at the
// voice's pitch. The effect holds its own reference, dropped when the channel stops.
void ShiftEffect(int, void* stream, int length, void* user) {
    auto& shift = *static_cast<std::shared_ptr<PitchShift>*>(user);
    // A frame is four bytes, two channels of 16 bits, so 4096 bytes are 1024 frames.
    shift->Fill(static_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / 4);
}

// Deletes the effect's own reference; the PitchShift itself lives on while the voice still holds
// one.
void ShiftDone(int, void* user) { delete static_cast<std::shared_ptr<PitchShift>*>(user); }

// The device may open with other settings than those asked for, and the pitch code reads and
// writes 16-bit stereo frames.
bool DeviceIsStereo16() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_S16SYS && channels == 2;
}

}  // namespace

MixerAudioBackend::~MixerAudioBackend() {
    if (state_ != State::Open) return;
    // Channels read from their chunks while they play, so they are halted before the chunks are
    // freed.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : clips_) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::OpenDevice() {
    // Only the first call tries the device; later ones repeat its outcome.
    if (state_ != State::Waiting) return state_ == State::Open;
    if (!OpenMixer()) {
        engine::Log::Warning("No audio device (", SDL_GetError(), "): playing on without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state_ = State::Silent;
        return false;
    }
    state_ = State::Open;
    Mix_AllocateChannels(kChannels);
    channelOwner_.assign(kChannels, 0);
    for (auto& [id, voice] : voices_) Start(id, voice);
    return true;
}

Mix_Chunk* MixerAudioBackend::Clip(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    const auto path = dir_ / (name + ".wav");
    Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str());
    if (!chunk) engine::Log::Error("Sound missing or unreadable: ", path.string(), " (", Mix_GetError(), "); silent");
    // A failed load is stored as null, so each missing clip is tried and logged once.
    clips_.emplace(name, chunk);
    return chunk;
}

void MixerAudioBackend::Start(int id, Voice& voice) {
    Mix_Chunk* chunk = Clip(voice.clip);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, voice.loop ? -1 : 0);
    // The voice's channel stays -1, by which the callers can tell that it did not start.
    if (channel < 0 || channel >= kChannels) return;  // every channel busy
    channelOwner_[static_cast<std::size_t>(channel)] = id;
    voice.channel = channel;
    voice.shift.reset();
    ApplyVolume(voice);
    ApplyPitch(voice);
}

int MixerAudioBackend::Play(const std::string& clip, bool loop, float volume) {
    const int id = nextVoice_++;
    Voice voice{clip, loop, std::clamp(volume, 0.0f, 1.0f), -1, 1, nullptr};
    if (state_ == State::Open) {
        Start(id, voice);
        if (voice.channel < 0) return 0;
    } else if (!loop) {
        return id;  // a one-shot without a device is over at once
    }
    voices_.emplace(id, std::move(voice));
    return id;
}

void MixerAudioBackend::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const int channel = it->second.channel;
    // The channel may have passed to a newer voice, which must play on.
    if (channel >= 0 && channelOwner_[static_cast<std::size_t>(channel)] == voice) {
        Mix_HaltChannel(channel);
        channelOwner_[static_cast<std::size_t>(channel)] = 0;
    }
    voices_.erase(it);
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    // Only loops are stored without a device, and a loop does not end by itself.
    if (state_ != State::Open) return true;
    const int channel = it->second.channel;
    return channel >= 0 && channelOwner_[static_cast<std::size_t>(channel)] == voice && Mix_Playing(channel) != 0;
}

void MixerAudioBackend::SetVoiceVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume(it->second);
}

void MixerAudioBackend::SetVoicePitch(int voice, float pitch) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.pitch = pitch;
    ApplyPitch(it->second);
}

void MixerAudioBackend::ApplyPitch(Voice& voice) {
    // The pitch is already stored in the voice, so a loop waiting for its device gets it when
    // Start runs.
    if (state_ != State::Open || voice.channel < 0 || !voice.loop) return;
    if (voice.shift) {
        voice.shift->SetPitch(voice.pitch);
        return;
    }
    // A voice at its normal pitch needs no effect; once attached, the effect stays even when the
    // pitch returns to 1.
    if (voice.pitch == 1 || !DeviceIsStereo16()) return;
    Mix_Chunk* chunk = Clip(voice.clip);
    if (!chunk) return;
    voice.shift = std::make_shared<PitchShift>(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / 4);
    voice.shift->SetPitch(voice.pitch);
    // The effect needs a reference on the heap that outlasts the Voice. ShiftDone deletes it, or
    // the branch below if registering fails.
    auto* held = new std::shared_ptr<PitchShift>(voice.shift);
    if (Mix_RegisterEffect(voice.channel, ShiftEffect, ShiftDone, held) == 0) {
        delete held;
        voice.shift.reset();
    }
}

void MixerAudioBackend::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& [id, voice] : voices_) ApplyVolume(voice);
}

void MixerAudioBackend::ApplyVolume(const Voice& voice) const {
    if (state_ != State::Open || voice.channel < 0) return;
    // Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6 and gives 90.
    Mix_Volume(voice.channel, static_cast<int>(voice.volume * master_ * MIX_MAX_VOLUME + 0.5f));
}

void MixerAudioBackend::Update() {
    if (state_ != State::Open) return;
    // Besides finished voices, this drops loops that found no free channel when the device opened.
    std::erase_if(voices_, [this](const auto& entry) {
        const int channel = entry.second.channel;
        return channel < 0 || channelOwner_[static_cast<std::size_t>(channel)] != entry.first || !Mix_Playing(channel);
    });
}

}  // namespace desktop
