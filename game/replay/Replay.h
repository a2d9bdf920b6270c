// A recorded run: what the player's vehicle was given each physics step (gas, brake, steer,
// handbrake, boost, whether the game held it still and where, and the resets), which level,
// vehicle and rider it was, the game version that rode it and the digest of the path it took.
// A pose every few steps lets a ghost ride it back without the physics.
//
// The file format (docs/replays.md) is ours: versioned, little-endian, run-length coded, closed
// by a checksum. The reader takes outside files: it checks the size, the version, the step
// count and every length against what the file holds, and refuses anything else with one line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace game::replay {

enum class RunKind : std::uint8_t { Level = 0, FreeRoam = 1, SpecialEvent = 2, GhostRace = 3 };

struct StepInputs {
    float gas = 0;
    float brake = 0;
    float steer = 0;
    float handbrake = 0;
    float boost = 1;
    bool held = false;   // the game held the vehicle still (placed on a start or a checkpoint)
    bool reset = false;  // the player asked to be put back (a reset, a second chance) before this step
    // Where a held vehicle was put, when that changed at this step.
    std::optional<engine::Vec3> heldPosition;
    std::optional<engine::Quat> heldRotation;
};

struct PoseSample {
    engine::Vec3 position;
    engine::Quat rotation;
};

struct Replay {
    static constexpr std::uint16_t kFormatVersion = 2;  // 2: the step the level clock started at
    static constexpr int kPoseEvery = 5;  // steps between two pose samples (10 a second)
    static constexpr std::uint32_t kNoFinish = 0xffffffffu;

    RunKind kind = RunKind::Level;
    int level = 1;    // 1-15 (the level drawn, for a special event)
    int vehicle = 0;  // 0-14
    int rider = 0;    // 0-5
    int theme = -1;   // free roam: the theme ridden
    std::string gameVersion;
    std::string riderName;
    std::uint64_t levelDigest = 0;  // of the level's layout file as it was ridden
    std::uint64_t runDigest = 0;
    std::uint32_t stepMicroseconds = 20000;
    std::uint32_t finishStep = kNoFinish;      // steps taken when the finish was crossed
    // Steps taken when the level clock started (after the start's count; 0 without one): a
    // run's time is the clock's, from there to the finish.
    std::uint32_t clockStartStep = 0;
    std::vector<std::uint32_t> checkpointSteps;  // steps taken at each gate, in order
    std::vector<StepInputs> steps;
    std::vector<PoseSample> poses;  // before step 0, kPoseEvery, 2 x kPoseEvery, ...

    bool finished() const { return finishStep != kNoFinish; }
    double stepSeconds() const { return stepMicroseconds / 1e6; }
    double finishSeconds() const { return finished() ? (finishStep - clockStartStep) * stepSeconds() : 0.0; }
};

// What the reader accepts.
struct ReplayLimits {
    std::size_t maxBytes = 4u << 20;      // 4 MiB: a 30-minute run of the busiest inputs fits
    std::uint32_t maxSteps = 90000;       // 30 minutes of 20 ms steps
    std::uint32_t maxCheckpoints = 64;
    std::size_t maxText = 32;             // version and rider name
};

std::string EncodeReplay(const Replay& replay);

struct ReplayRead {
    std::optional<Replay> replay;
    std::string problem;  // one line when refused: "truncated: ...", "not a replay file", ...
};
ReplayRead DecodeReplay(std::string_view bytes, const ReplayLimits& limits = {});

// The file's closing checksum over everything before it (32-bit FNV-1a).
std::uint32_t ReplayChecksum(std::string_view bytes);
// 64-bit FNV-1a of a file's bytes, as `levelDigest` keeps it.
std::uint64_t ContentDigest(std::string_view bytes);
std::string DigestHex(std::uint64_t digest);  // 16 hex digits

}  // namespace game::replay
