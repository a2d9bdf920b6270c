// Plays a looping 16-bit stereo clip faster or slower than recorded, for voices whose pitch
// changes while they play (an engine revving). The mixer hands it each block of output; it
// reads the clip at its own position and speed, interpolating between samples.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

namespace desktop {

class PitchShift {
public:
    // `samples` holds `frames` frames of two interleaved channels and outlives this.
    PitchShift(const std::int16_t* samples, std::size_t frames) : samples_(samples), frames_(frames) {}

    // Any thread; takes effect at the next block.
    void SetPitch(float pitch) { pitch_.store(pitch, std::memory_order_relaxed); }
    float pitch() const { return pitch_.load(std::memory_order_relaxed); }

    // Writes `frames` frames of two channels into `out`, going round the clip as often as needed.
    void Fill(std::int16_t* out, std::size_t frames);

private:
    const std::int16_t* samples_;
    std::size_t frames_;
    double position_ = 0;  // in frames of the clip
    std::atomic<float> pitch_{1.0f};
};

}  // namespace desktop
