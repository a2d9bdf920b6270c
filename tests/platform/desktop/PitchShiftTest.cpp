/*
 * Checks how a looping stereo clip is resampled at different pitches. PitchShift reads a
 * four-frame clip, and the tests compare the left channel with values worked out by hand,
 * including the blend across the loop's end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "desktop/PitchShift.h"

namespace {

// Four stereo frames: left 0, 100, 200, 300; right the same negated.
const std::vector<std::int16_t> kClip{0, 0, 100, -100, 200, -200, 300, -300};

// Draws the next frames from the shift, which moves its position on, and checks that the right
// channel stays the mirror of the left.
std::vector<std::int16_t> Left(desktop::PitchShift& shift, std::size_t frames) {
    std::vector<std::int16_t> out(frames * 2);
    shift.Fill(out.data(), frames);
    std::vector<std::int16_t> left;
    for (std::size_t i = 0; i < frames; ++i) {
        EXPECT_EQ(out[i * 2 + 1], -out[i * 2]);
        left.push_back(out[i * 2]);
    }
    return left;
}

TEST(PitchShift, ReadsTheLoopAtItsPitchAndGoesRoundIt) {
    struct Case {
        float pitch;
        std::vector<std::int16_t> left;
    } cases[] = {
        {1.0f, {0, 100, 200, 300, 0, 100}},
        {2.0f, {0, 200, 0, 200, 0, 200}},
        {0.5f, {0, 50, 100, 150, 200, 250}},
        {1.5f, {0, 150, 300, 50, 200, 150}},  // past the last frame it blends back into the first
    };
    // At 1.5 the positions are 0, 1.5, 3, 4.5, 6 and 7.5; the last wraps to 3.5, half way between
    // 300 and 0, hence 150.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pitch);
        desktop::PitchShift shift(kClip.data(), 4);
        shift.SetPitch(c.pitch);
        EXPECT_EQ(Left(shift, 6), c.left);
    }
}

TEST(PitchShift, AChangeOfPitchCarriesOnFromWhereItWas) {
    desktop::PitchShift shift(kClip.data(), 4);
    EXPECT_EQ(Left(shift, 2), (std::vector<std::int16_t>{0, 100}));
    // Two frames at normal pitch leave the position at 2, so the next reads are at 2 and 2.5.
    shift.SetPitch(0.5f);
    EXPECT_EQ(Left(shift, 2), (std::vector<std::int16_t>{200, 250}));
}

}  // namespace
