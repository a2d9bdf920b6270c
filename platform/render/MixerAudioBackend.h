// Plays the game's clips through the sound device with SDL2_mixer: <sounds>/<name>.wav,
// loaded on first use and kept. A clip that is missing or does not decode logs one error and
// stays silent. Voices are mixer channels; the master volume scales every voice.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace render {

class MixerAudioBackend : public engine::AudioBackend {
public:
    // The mixer on the default sound device; without one, logs one line and returns the
    // silent backend, so the game plays on.
    static std::unique_ptr<engine::AudioBackend> Create(std::filesystem::path soundsDir);
    ~MixerAudioBackend() override;

    int Play(const std::string& clip, bool loop, float volume) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    void SetVoiceVolume(int voice, float volume) override;
    void SetMasterVolume(float volume) override;

private:
    explicit MixerAudioBackend(std::filesystem::path soundsDir) : dir_(std::move(soundsDir)) {}
    Mix_Chunk* Clip(const std::string& name);
    int ChannelOf(int voice) const;  // -1 once the voice's channel went to another clip
    void ApplyVolume(int channel);

    std::filesystem::path dir_;
    std::unordered_map<std::string, Mix_Chunk*> clips_;  // null: failed, already reported
    struct Channel {
        int voice = 0;
        float volume = 1;
    };
    std::vector<Channel> channels_;
    int nextVoice_ = 1;
    float master_ = 1;
};

}  // namespace render
