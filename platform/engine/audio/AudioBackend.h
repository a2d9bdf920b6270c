// Where audio sources play: the device (the desktop build's mixer) or silence.
#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starts `clip`; returns a voice id (> 0) or 0 when it cannot play.
    virtual int Play(const std::string& clip, bool loop, float volume) = 0;
    virtual void Stop(int voice) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    virtual void SetVoiceVolume(int voice, float volume) = 0;
    // Playback speed of a voice, 1 as recorded (an engine's note rises with its speed).
    // Backends that cannot shift pitch play on unchanged.
    virtual void SetVoicePitch(int /*voice*/, float /*pitch*/) {}
    virtual void SetMasterVolume(float volume) = 0;  // 0 to 1
    virtual void Update() {}                          // once per frame, for backends that poll
};

// Plays nothing; a voice "plays" until stopped (a one-shot ends at once).
class SilentAudioBackend : public AudioBackend {
public:
    int Play(const std::string& clip, bool loop, float volume) override;
    void Stop(int voice) override { playing_.erase(voice); }
    bool IsPlaying(int voice) const override { return playing_.count(voice) > 0; }
    void SetVoiceVolume(int, float) override {}
    void SetMasterVolume(float volume) override { master_ = volume; }
    float masterVolume() const { return master_; }

private:
    std::unordered_map<int, std::string> playing_;
    int next_ = 1;
    float master_ = 1;
};

}  // namespace engine
