/*
 * Maps voice ids onto SDL_mixer's channels and its single music stream. Play() hands out an id and
 * Start() finds it a place, recording the id as that place's owner; a voice counts as sounding
 * only while the owner entry still names it and the mixer reports it playing. Before the device
 * opens, loops just wait in the voice table, and OpenDevice() starts them. Finished voices stay in
 * the table until Update() or Stop() removes them, so Update() has to be called regularly.
 */
#include "desktop/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "engine/Log.h"
#include "desktop/PitchShift.h"

namespace desktop {
namespace {
constexpr int kChannels = 32;
// Clips longer than this many bytes of file (about three seconds of the game's 22 kHz mono
// sound, a twelfth of a megabyte once decoded to 44.1 kHz stereo) are streamed: the music.
constexpr std::uintmax_t kStreamedBytes = 128 * 1024;

// The sound libraries under SDL print their own lines to stderr while they probe for a device
// that is not there; the game reports the outcome in one line of its own instead.
class QuietStderr {
public:
    // The duplicate keeps the real stderr reachable for the destructor; if /dev/null cannot be
    // opened, output simply goes on as before.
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

// The guard ends with this function, so stderr is back before the caller logs the outcome. A block
// of 1024 frames at 44100 Hz lasts about 23 ms, which is also how soon a new pitch can be heard.
bool OpenMixer() {
    QuietStderr quiet;
    return SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0;
}

// A channel effect that replaces what the mixer read from the clip with the clip read at the
// voice's pitch. The effect holds its own reference, dropped when the channel stops.
void ShiftEffect(int, void* stream, int length, void* user) {
    auto& shift = *static_cast<std::shared_ptr<PitchShift>*>(user);
    // A frame is two 16-bit samples, four bytes, so a block of 4096 bytes asks for 1024 frames.
    shift->Fill(static_cast<std::int16_t*>(stream), static_cast<std::size_t>(length) / 4);
}

// Deletes the effect's own shared_ptr; the PitchShift lives on while the voice still holds it.
void ShiftDone(int, void* user) { delete static_cast<std::shared_ptr<PitchShift>*>(user); }

// ShiftEffect treats the stream as pairs of 16-bit samples, so any other format must rule the
// effect out.
bool DeviceIsStereo16() {
    int frequency = 0, channels = 0;
    Uint16 format = 0;
    return Mix_QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_S16SYS && channels == 2;
}

}  // namespace

MixerAudioBackend::~MixerAudioBackend() {
    if (state_ != State::Open) return;
    // Playback stops before the clips are freed, because the mixer and the pitch effects read
    // straight from the chunks' memory.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, clip] : clips_) {
        if (clip.chunk) Mix_FreeChunk(clip.chunk);
        if (clip.music) Mix_FreeMusic(clip.music);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerAudioBackend::OpenDevice() {
    // Later calls only repeat the first outcome.
    if (state_ != State::Waiting) return state_ == State::Open;
    if (!OpenMixer()) {
        engine::Log::Warning("No audio device (", SDL_GetError(), "): playing on without sound");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        state_ = State::Silent;
        return false;
    }
    state_ = State::Open;
    Mix_AllocateChannels(kChannels);
    // Voice ids start at 1, so 0 marks a channel without an owner.
    channelOwner_.assign(kChannels, 0);
    // Only loops can be waiting here, since Play() does not store a one-shot while there is no
    // device.
    for (auto& [id, voice] : voices_) Start(id, voice);
    return true;
}

bool MixerAudioBackend::Streams(const std::string& clip) const {
    std::error_code ec;
    const std::uintmax_t bytes = std::filesystem::file_size(dir_ / (clip + ".wav"), ec);
    // A file whose size cannot be read counts as short; Load() then fails to decode it and reports
    // it.
    return !ec && bytes > kStreamedBytes;
}

const MixerAudioBackend::Clip& MixerAudioBackend::Load(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    const auto path = dir_ / (name + ".wav");
    Clip clip;
    if (Streams(name)) {
        clip.music = Mix_LoadMUS(path.string().c_str());
    } else {
        clip.chunk = Mix_LoadWAV(path.string().c_str());
    }
    if (!clip.chunk && !clip.music) {
        engine::Log::Error("Sound missing or unreadable: ", path.string(), " (", Mix_GetError(), "); silent");
    }
    // A failed clip is stored too, which keeps its error to a single line. The returned reference
    // stays valid as more clips are added, because unordered_map does not move its elements.
    return clips_.emplace(name, clip).first->second;
}

// The channel number alone proves nothing, as channels are reused: if voice 5 finished on channel
// 3 and voice 9 now has it, channelOwner_[3] is 9 and voice 5 is no longer on the device.
bool MixerAudioBackend::OnDevice(int id, const Voice& voice) const {
    if (voice.channel == kMusic) return musicOwner_ == id && Mix_PlayingMusic() != 0;
    return voice.channel >= 0 && channelOwner_[static_cast<std::size_t>(voice.channel)] == id &&
           Mix_Playing(voice.channel) != 0;
}

// On failure the voice's channel is left as it was, -1 for a new voice, which is how Play()
// notices.
void MixerAudioBackend::Start(int id, Voice& voice) {
    const Clip& clip = Load(voice.clip);
    if (clip.music) {
        if (Mix_PlayMusic(clip.music, voice.loop ? -1 : 1) != 0) return;
        musicOwner_ = id;
        voice.channel = kMusic;
        ApplyVolume(id, voice);
        return;
    }
    if (!clip.chunk) return;
    // The counts differ between the two calls: here 0 means play once with no repeats, while
    // Mix_PlayMusic takes 1 for once. For both, -1 loops without end.
    const int channel = Mix_PlayChannel(-1, clip.chunk, voice.loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return;  // every channel busy
    channelOwner_[static_cast<std::size_t>(channel)] = id;
    voice.channel = channel;
    voice.shift.reset();
    ApplyVolume(id, voice);
    ApplyPitch(voice);
}

int MixerAudioBackend::Play(const std::string& clip, bool loop, float volume) {
    const int id = nextVoice_++;
    Voice voice{clip, loop, std::clamp(volume, 0.0f, 1.0f), -1, 1, nullptr};
    if (state_ == State::Open) {
        Start(id, voice);
        if (voice.channel == -1) return 0;  // silent, or every channel busy
    } else if (!loop) {
        // The id is not stored, so IsPlaying() answers false for it straight away.
        return id;  // a one-shot without a device is over at once
    }
    voices_.emplace(id, std::move(voice));
    return id;
}

void MixerAudioBackend::Stop(int voice) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    const int channel = it->second.channel;
    // The owner check keeps an old voice from halting a newer one that has taken over its stream
    // or channel.
    if (channel == kMusic && musicOwner_ == voice) {
        Mix_HaltMusic();
        musicOwner_ = 0;
    } else if (channel >= 0 && channelOwner_[static_cast<std::size_t>(channel)] == voice) {
        Mix_HaltChannel(channel);
        channelOwner_[static_cast<std::size_t>(channel)] = 0;
    }
    voices_.erase(it);
}

bool MixerAudioBackend::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return false;
    if (state_ != State::Open) return true;
    return OnDevice(voice, it->second);
}

void MixerAudioBackend::SetVoiceVolume(int voice, float volume) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    it->second.volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume(voice, it->second);
}

void MixerAudioBackend::SetVoicePitch(int voice, float pitch) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Kept even when it cannot be applied yet; Start() applies it once the loop gets a channel.
    it->second.pitch = pitch;
    ApplyPitch(it->second);
}

void MixerAudioBackend::ApplyPitch(Voice& voice) {
    if (state_ != State::Open || voice.channel < 0 || !voice.loop) return;  // not on the music stream either
    if (voice.shift) {
        voice.shift->SetPitch(voice.pitch);
        return;
    }
    // A loop at its recorded pitch needs no effect. Once registered, the effect stays for the
    // voice's time on the channel, even if the pitch returns to 1.
    if (voice.pitch == 1 || !DeviceIsStereo16()) return;
    Mix_Chunk* chunk = Load(voice.clip).chunk;
    if (!chunk) return;
    voice.shift = std::make_shared<PitchShift>(reinterpret_cast<const std::int16_t*>(chunk->abuf), chunk->alen / 4);
    voice.shift->SetPitch(voice.pitch);
    // SDL_mixer carries only a raw pointer, so the effect gets a heap-allocated shared_ptr that
    // keeps the PitchShift alive after the voice is erased. ShiftDone deletes it, except when
    // registering fails and it must be deleted here.
    auto* held = new std::shared_ptr<PitchShift>(voice.shift);
    if (Mix_RegisterEffect(voice.channel, ShiftEffect, ShiftDone, held) == 0) {
        delete held;
        voice.shift.reset();
    }
}

void MixerAudioBackend::SetMasterVolume(float volume) {
    master_ = std::clamp(volume, 0.0f, 1.0f);
    for (const auto& [id, voice] : voices_) ApplyVolume(id, voice);
}

void MixerAudioBackend::ApplyVolume(int id, const Voice& voice) const {
    if (state_ != State::Open || !OnDevice(id, voice)) return;
    // Adding 0.5 rounds to the nearest step of 128: 0.7 * 0.9 * 128 is 80.64, which becomes 81.
    const int volume = static_cast<int>(voice.volume * master_ * MIX_MAX_VOLUME + 0.5f);
    if (voice.channel == kMusic) {
        Mix_VolumeMusic(volume);
    } else {
        Mix_Volume(voice.channel, volume);
    }
}

void MixerAudioBackend::Update() {
    if (state_ != State::Open) return;
    std::erase_if(voices_, [this](const auto& entry) { return !OnDevice(entry.first, entry.second); });
}

}  // namespace desktop
