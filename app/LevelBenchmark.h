// The level benchmark's record (rampline --bench-level N, --bench-theme T): the desktop loop rides the level in
// fixed 1/60 s steps without pacing and hands over each frame's phases; after a warm-up of game
// time the frames are kept until `seconds` of game time are measured, then the report prints
// p50/p95/p99 frame times, the frame rate and the mean time of each phase, and the longest frame
// and the longest game side (update, prepare and submit) of any frame after the one that loaded
// the level, warm-up included: where shaders built on first use or a slow step would show.
#pragma once

#include <string>

#include "render/FrameTimes.h"

namespace app {

struct FramePhases {
    double update = 0;   // the game session's frame
    double prepare = 0;  // reading and batching the scenes on the CPU
    double present = 0;  // the last frame's copy and UI, and waiting for its rasterisation
    double submit = 0;   // this frame's 3D pass
    double total() const { return update + prepare + present + submit; }
    double gameSide() const { return update + prepare + submit; }
};

class LevelBenchmark {
public:
    static constexpr double kWarmupSeconds = 2;  // the level's start: placing, settling, the title card
    // A free-roam theme's start: its mission card stands until GO is pressed (AppOptions presses it).
    static constexpr double kThemeWarmupSeconds = 5;

    // `run` names what is ridden ("level 7", "theme City1"); frames are kept from `warmup` seconds of game time.
    LevelBenchmark(std::string run, int vehicle, double seconds, double warmup = kWarmupSeconds);

    // One frame that ended at `gameSeconds` of game time.
    void Add(double gameSeconds, const FramePhases& phases);
    bool done() const { return static_cast<long long>(times_.count()) >= frames_; }
    // The frame that loaded the level's scene, in milliseconds.
    void SceneLoaded(double milliseconds) {
        loadMilliseconds_ = milliseconds;
        loaded_ = true;
        skipLoadFrame_ = true;
    }
    std::string Report(int width, int height) const;

private:
    std::string run_;
    double warmup_;
    int vehicle_;
    long long frames_;  // to measure, one per 1/60 s step
    double loadMilliseconds_ = 0;
    bool loaded_ = false, skipLoadFrame_ = false;
    double longestFrame_ = 0, longestGameSide_ = 0;
    render::FrameTimes times_;
    FramePhases totals_;
};

}  // namespace app
