/*
 * Keeps at most one backend voice per source: Play stores its id, and Stop, SetVolume and SetPitch
 * act on it while it is nonzero. One-shots store no id, so Stop does not reach them. The
 * listener's volume goes to the backend as master volume.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioBackend.h"

namespace engine {
namespace {
float g_listenerVolume = 1;
}

void AudioSource::Play() {
    // Ends the previous voice first, as its id is about to be overwritten.
    Stop();
    if (clip.empty()) return;
    voice_ = Engine::Get().audio().Play(clip, loop, mute ? 0.0f : volume_);
    // Voices start at pitch 1, so only another value is sent.
    if (voice_ && pitch_ != 1) Engine::Get().audio().SetVoicePitch(voice_, pitch_);
}

void AudioSource::PlayOneShot(const std::string& oneShotClip) {
    if (!oneShotClip.empty()) Engine::Get().audio().Play(oneShotClip, false, mute ? 0.0f : volume_);
}

void AudioSource::Stop() {
    if (voice_) Engine::Get().audio().Stop(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ && Engine::Get().audio().IsPlaying(voice_); }

void AudioSource::SetVolume(float v) {
    volume_ = std::clamp(v, 0.0f, 1.0f);
    if (voice_) Engine::Get().audio().SetVoiceVolume(voice_, mute ? 0.0f : volume_);
}

void AudioSource::SetPitch(float p) {
    // NaN would pass through std::clamp, as every comparison with it is false.
    if (!std::isfinite(p)) return;
    pitch_ = std::clamp(p, kMinPitch, kMaxPitch);
    if (voice_) Engine::Get().audio().SetVoicePitch(voice_, pitch_);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}
void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

float AudioListener::volume() { return g_listenerVolume; }
void AudioListener::SetVolume(float volume) {
    g_listenerVolume = std::clamp(volume, 0.0f, 1.0f);
    Engine::Get().audio().SetMasterVolume(g_listenerVolume);
}

}  // namespace engine
