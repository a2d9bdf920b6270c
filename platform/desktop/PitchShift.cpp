/*
 * Resamples a looping clip by stepping through it at a fractional rate and blending neighbouring
 * frames, with the read position carried from one block to the next.
 */
#include "desktop/PitchShift.h"

#include <cmath>

namespace desktop {

void PitchShift::Fill(std::int16_t* out, std::size_t frames) {
    if (frames_ == 0) {
        for (std::size_t i = 0; i < frames * 2; ++i) out[i] = 0;
        return;
    }
    // Read once per block, so a SetPitch from another thread cannot change the speed halfway
    // through.
    const double step = pitch();
    const double length = static_cast<double>(frames_);
    for (std::size_t f = 0; f < frames; ++f) {
        const auto index = static_cast<std::size_t>(position_);
        // The last frame blends into the first, which keeps the loop seam smooth.
        const std::size_t next = index + 1 < frames_ ? index + 1 : 0;
        const double t = position_ - static_cast<double>(index);
        for (int c = 0; c < 2; ++c) {
            const double a = samples_[index * 2 + static_cast<std::size_t>(c)];
            const double b = samples_[next * 2 + static_cast<std::size_t>(c)];
            out[f * 2 + static_cast<std::size_t>(c)] = static_cast<std::int16_t>(std::lround(a + (b - a) * t));
        }
        position_ += step;
        if (position_ >= length) position_ = std::fmod(position_, length);
    }
}

}  // namespace desktop
