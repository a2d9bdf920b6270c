// Plays the game's clips through the sound device with SDL2_mixer: <sounds>/<name>.wav,
// loaded on first use and kept. A clip that is missing or does not decode logs one error and
// stays silent. Voices are mixer channels; the master volume scales every voice.
//
// A long clip (the music) is streamed from its file through the mixer's one music stream
// instead: decoded into the device's format a whole three-minute loop would hold megabytes.
// One streamed voice plays at a time; a second one takes the stream over, and the first ends.
// Its pitch stays as recorded.
//
// The device opens when OpenDevice() is called, after the first frame is on screen: probing
// a machine without sound hardware can take a tenth of a second. Until then, and for good when
// there is no device, voices behave as on engine::SilentAudioBackend (a loop "plays" until
// stopped, a one-shot ends at once); loops still playing when the device opens start then.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
struct _Mix_Music;
typedef struct _Mix_Music Mix_Music;

namespace desktop {

class PitchShift;

class MixerAudioBackend : public engine::AudioBackend {
public:
    explicit MixerAudioBackend(std::filesystem::path soundsDir) : dir_(std::move(soundsDir)) {}
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // Opens the default sound device; without one, logs one line and stays silent. Once only.
    bool OpenDevice();

    int Play(const std::string& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVoiceVolume(int voice, float volume) override;
    // Looping voices only (a one-shot is over before a change of pitch would be heard).
    void SetVoicePitch(int voice, float pitch) override;
    void SetMasterVolume(float volume) override;
    // Forgets voices whose channel finished or was taken by a newer voice.
    void Update() override;

    // Whether the clip is played from its file as it goes (a long one) rather than decoded whole.
    bool Streams(const std::string& clip) const;

private:
    enum class State { Waiting, Open, Silent };
    struct Voice {
        std::string clip;
        bool loop = false;
        float volume = 1;
        int channel = -1;  // -1: not on the device; kMusic: on the music stream
        float pitch = 1;
        std::shared_ptr<PitchShift> shift;  // on the channel while its pitch is not the recorded one
    };
    static constexpr int kMusic = -2;
    struct Clip {  // one of the two, or neither when the clip failed (already reported)
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;
    };
    const Clip& Load(const std::string& name);
    bool OnDevice(int id, const Voice& voice) const;
    void Start(int id, Voice& voice);
    void ApplyVolume(int id, const Voice& voice) const;
    void ApplyPitch(Voice& voice);

    std::filesystem::path dir_;
    State state_ = State::Waiting;
    std::unordered_map<std::string, Clip> clips_;
    std::unordered_map<int, Voice> voices_;
    std::vector<int> channelOwner_;  // voice id on each mixer channel
    int musicOwner_ = 0;             // voice id on the music stream
    int nextVoice_ = 1;
    float master_ = 1;
};

}  // namespace desktop
