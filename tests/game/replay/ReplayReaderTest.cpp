// The replay format: what is written reads back bit for bit, and a damaged or foreign file is
// refused with its reason, never half read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "replay/Replay.h"

namespace {

using game::replay::DecodeReplay;
using game::replay::EncodeReplay;
using game::replay::Replay;
using game::replay::StepInputs;

StepInputs Inputs(float gas, float brake, float steer, float handbrake, float boost) {
    StepInputs s;
    s.gas = gas;
    s.brake = brake;
    s.steer = steer;
    s.handbrake = handbrake;
    s.boost = boost;
    return s;
}

// A short run with everything a step can carry: held on the start, let go, driven with inputs
// changing and staying, a reset and a placement at a checkpoint.
Replay SampleRun() {
    Replay r;
    r.kind = game::replay::RunKind::Level;
    r.level = 7;
    r.vehicle = 6;
    r.rider = 3;
    r.gameVersion = "0.4.0";
    r.riderName = "Viper";
    r.levelDigest = 0x1122334455667788ull;
    r.runDigest = 0x8877665544332211ull;
    r.checkpointSteps = {40, 90};
    for (int i = 0; i < 160; ++i) {
        StepInputs s;
        s.held = i < 12 || (i >= 100 && i < 110);
        if (i == 0) {
            s.heldPosition = engine::Vec3{1.5f, 0.8f, -4.0f};
            s.heldRotation = engine::Quat{0, 0.38268343f, 0, 0.92387953f};
        }
        if (i == 100) {
            s.reset = true;
            s.heldPosition = engine::Vec3{2.0f, 1.1f, 120.25f};
            s.heldRotation = engine::Quat{0, 0, 0, 1};
        }
        if (!s.held) {
            s.gas = i < 60 ? 1.0f : 0.35f + 0.001f * static_cast<float>(i);
            s.steer = std::sin(static_cast<float>(i) * 0.1f) * 0.8f;
            s.brake = i > 140 ? 0.5f : 0.0f;
            s.boost = i > 120 && i < 130 ? 2.5f : 1.0f;
            s.handbrake = i == 150 ? 1.0f : 0.0f;
        }
        r.steps.push_back(s);
    }
    r.finishStep = 155;
    r.clockStartStep = 5;
    for (int i = 0; i < 160; i += Replay::kPoseEvery) {
        const float a = static_cast<float>(i) * 0.01f;
        r.poses.push_back({{0.1f * static_cast<float>(i), 0.8f, static_cast<float>(i)},
                           {0, std::sin(a), 0, std::cos(a)}});
    }
    return r;
}

bool SameStep(const StepInputs& a, const StepInputs& b) {
    return a.gas == b.gas && a.brake == b.brake && a.steer == b.steer && a.handbrake == b.handbrake &&
           a.boost == b.boost && a.held == b.held && a.reset == b.reset && a.heldPosition == b.heldPosition &&
           a.heldRotation == b.heldRotation;
}

TEST(ReplayFormat, WhatIsWrittenReadsBackBitForBit) {
    const Replay written = SampleRun();
    const auto read = DecodeReplay(EncodeReplay(written));
    ASSERT_TRUE(read.replay) << read.problem;
    const Replay& r = *read.replay;
    EXPECT_EQ(r.level, 7);
    EXPECT_EQ(r.vehicle, 6);
    EXPECT_EQ(r.rider, 3);
    EXPECT_EQ(r.theme, -1);
    EXPECT_EQ(r.gameVersion, "0.4.0");
    EXPECT_EQ(r.riderName, "Viper");
    EXPECT_EQ(r.levelDigest, written.levelDigest);
    EXPECT_EQ(r.runDigest, written.runDigest);
    EXPECT_EQ(r.finishStep, 155u);
    EXPECT_EQ(r.clockStartStep, 5u);
    EXPECT_DOUBLE_EQ(r.finishSeconds(), 3.0) << "from the clock's start to the finish";
    EXPECT_EQ(r.checkpointSteps, written.checkpointSteps);
    ASSERT_EQ(r.steps.size(), written.steps.size());
    for (std::size_t i = 0; i < r.steps.size(); ++i) EXPECT_TRUE(SameStep(r.steps[i], written.steps[i])) << "step " << i;
    ASSERT_EQ(r.poses.size(), written.poses.size());
    EXPECT_EQ(r.poses[3].position, written.poses[3].position);
    EXPECT_NEAR(r.poses[3].rotation.y, written.poses[3].rotation.y, 1e-4);
}

// The steps are run-length coded: a minute of a bike held flat out on a straight is a few
// hundred bytes of steps, and a minute with every input changing every step stays well under
// 100 KB with its poses.
TEST(ReplayFormat, AMinuteOfRidingIsCompact) {
    Replay steady;
    steady.steps.assign(3000, Inputs(1, 0, 0, 0, 1));
    steady.poses.resize(600);
    EXPECT_LT(EncodeReplay(steady).size(), 12'500u);  // the poses, 20 bytes each, and the steps

    Replay busy;
    for (int i = 0; i < 3000; ++i) {
        const float t = static_cast<float>(i);
        busy.steps.push_back(Inputs(0.5f + 0.4f * std::sin(t), 0.1f + 0.05f * std::cos(t), std::sin(t * 0.3f),
                                    0.5f + 0.5f * std::sin(t * 0.7f), 1.5f + 0.5f * std::sin(t * 0.2f)));
    }
    busy.poses.resize(600);
    const std::size_t size = EncodeReplay(busy).size();
    EXPECT_LT(size, 80'000u);
    ASSERT_TRUE(DecodeReplay(EncodeReplay(busy)).replay);
}

// The byte where the header's step count sits, after the magic, the version, five single
// bytes, the two texts and the two digests.
std::size_t StepCountOffset(const Replay& r) {
    return 8 + 2 + 5 + (1 + r.gameVersion.size()) + (1 + r.riderName.size()) + 8 + 8 + 4;
}

// The closing checksum made to fit again, as a file edited on purpose would have it.
void Reseal(std::string& bytes) {
    const std::uint32_t sum = game::replay::ReplayChecksum(std::string_view(bytes).substr(0, bytes.size() - 4));
    for (int i = 0; i < 4; ++i) bytes[bytes.size() - 4 + i] = static_cast<char>(sum >> (8 * i));
}

void PutU32(std::string& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(v >> (8 * i));
}

struct Damage {
    const char* name;
    std::function<void(std::string&)> apply;
    const char* reason;  // the refusal starts with this
};

class DamagedReplay : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedReplay, IsRefusedWithItsReason) {
    std::string bytes = EncodeReplay(SampleRun());
    GetParam().apply(bytes);
    const auto read = DecodeReplay(bytes);
    EXPECT_FALSE(read.replay);
    EXPECT_EQ(read.problem.rfind(GetParam().reason, 0), 0u) << read.problem;
    EXPECT_EQ(read.problem.find('\n'), std::string::npos) << "one line";
}

const Damage kDamages[] = {
    {"Empty", [](std::string& b) { b.clear(); }, "not a replay file"},
    {"WrongMagic", [](std::string& b) { b[0] = 'P'; }, "not a replay file"},
    {"APicture", [](std::string& b) { b = "\x89PNG\r\n\x1a\n" + b.substr(8); }, "not a replay file"},
    {"FutureVersion", [](std::string& b) { b[8] = 3; }, "format version 3 is not one this game reads"},
    {"VersionOne", [](std::string& b) { b[8] = 1; }, "format version 1 is not one this game reads"},
    {"CutInTheHeader", [](std::string& b) { b.resize(20); }, "truncated"},
    {"CutInTheSteps", [](std::string& b) { b.resize(b.size() / 3); }, "truncated"},
    {"CutInThePoses", [](std::string& b) { b.resize(b.size() - 30); }, "truncated"},
    {"StepCountBeyondTheFile",
     [](std::string& b) {
         PutU32(b, StepCountOffset(SampleRun()), 5000);
         Reseal(b);
     },
     "step count beyond the file"},
    {"StepCountBeyondTheLimit",
     [](std::string& b) {
         PutU32(b, StepCountOffset(SampleRun()), 4'000'000'000u);
         Reseal(b);
     },
     "too long"},
    {"ClockStartAfterTheFinish",
     [](std::string& b) {
         PutU32(b, StepCountOffset(SampleRun()) + 8, 156);
         Reseal(b);
     },
     "its clock starts after its finish"},
    {"ABitFlippedInAPose", [](std::string& b) { b[b.size() - 10] ^= 0x10; }, "damaged: its checksum"},
    {"NoSuchLevel",
     [](std::string& b) {
         b[11] = 40;
         Reseal(b);
     },
     "no level 40"},
    {"BytesAfterTheEnd", [](std::string& b) { b += "tail"; }, "it holds bytes after its poses"},
    {"TooLarge", [](std::string& b) { b.resize(5u << 20, '\0'); }, "too large"},
};

INSTANTIATE_TEST_SUITE_P(Files, DamagedReplay, ::testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

// A step whose input lies outside what the controls can give (a file made by hand) is refused
// rather than handed to the dynamics, which trust the controller's clamping.
TEST(ReplayFormat, AnInputOutOfRangeIsRefused) {
    Replay r = SampleRun();
    r.steps[50].boost = 40.0f;
    const auto read = DecodeReplay(EncodeReplay(r));
    EXPECT_FALSE(read.replay);
    EXPECT_EQ(read.problem, "step 50 has an input out of its range");
}

}  // namespace
