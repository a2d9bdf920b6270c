/*
 * Hands out rising voice ids from 1 and remembers only looping voices.
 */
#include "engine/audio/AudioBackend.h"

namespace engine {

int SilentAudioBackend::Play(const std::string& clip, bool loop, float) {
    int voice = next_++;
    if (loop) playing_[voice] = clip;
    return voice;
}

}  // namespace engine
