// A sound emitter on a scene object, and the global volume (AudioListener).
#pragma once

#include <string>

#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::string clip;       // asset name, e.g. "click"
    bool loop = false;
    bool playOnAwake = false;
    bool mute = false;

    void Play();
    void PlayOneShot(const std::string& oneShotClip);
    void Stop();
    bool isPlaying() const;
    float volume() const { return volume_; }
    void SetVolume(float v);
    float pitch() const { return pitch_; }
    void SetPitch(float p);  // clamped to kMinPitch..kMaxPitch; a non-finite value is ignored

    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 3.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    int voice_ = 0;
    float volume_ = 1;
    float pitch_ = 1;
};

class AudioListener {
public:
    static float volume();
    static void SetVolume(float volume);  // clamped to 0..1; 0 silences every source
};

}  // namespace engine
