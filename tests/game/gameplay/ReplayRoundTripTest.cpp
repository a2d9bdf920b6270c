// A recorded run rides back to the same path: every level on its own bike, recorded as the
// reference driver rides it through the real scene and played back through the same physics.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "Harness.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "garage/CharacterManager.h"
#include "garage/UpgradeManager.h"
#include "garage/UpgradeManagerold.h"
#include "gameplay/InGameManager.h"
#include "gameplay/RunTape.h"
#include "pages/ModeSelectManager.h"
#include "progress/GameEnumsManager.h"
#include "replay/ReplayFiles.h"
#include "vehicle/Autopilot.h"

namespace {

using game::RunTape;
using game::replay::Replay;

constexpr const char* kLevels = "Ingame_Levels";

void ChooseLevelRun(int level, int bike, int rider) {
    game::ModeSelectManager::modetype = game::ModeType::Levels;
    game::GameEnumsManager::currentLevelNumber = level;
    game::UpgradeManager::carIndex = bike;
    game::UpgradeManagerold::carIndex = bike;
    game::CharacterManager::characterIndex = rider;
}

struct Recording {
    std::optional<Replay> replay;  // as kept in the data folder
    std::string digest;            // as the run's end reported it
    bool newBest = false;          // the level-complete page's "new best"
    bool bestKept = false;         // the level's best run file
};

// The reference driver rides the level until the result page, frame i lasting frame(i); the
// player asks to be put back on the frame `resetAt`.
Recording RideAndRecord(int level, int bike, const std::function<float(int)>& frame, int resetAt = -1) {
    harness::Harness h;
    ChooseLevelRun(level, bike, 2);
    Recording recording;
    RunTape::AddRunEndedListener([&recording](const game::RunOutcome& o) { recording.digest = o.digest; });
    h.LoadScene(kLevels);
    h.Step(2);
    vehicle::HandToAutopilot(*engine::GameObject::FindWithTag("Player"));
    for (int i = 0; i < 200 * 144 && h.ActiveSceneName() == kLevels; ++i) {
        if (i == resetAt) game::InGameManager::instance->ResetCarBtnClicked();
        h.engine().Frame(frame(i));
        h.engine().input().BeginFrame();
    }
    RunTape::ClearRunEndedListeners();
    recording.newBest = RunTape::lastFinish && RunTape::lastFinish->newBest;
    recording.bestKept = game::replay::LoadReplayFile(game::replay::BestRunPath(level)).replay.has_value();
    game::replay::ReplayRead read = game::replay::LoadReplayFile(h.dataDir() / "replays" / "last.rpl");
    EXPECT_TRUE(read.replay) << read.problem;
    recording.replay = std::move(read.replay);
    return recording;
}

struct Ridden {
    std::string digest;
    bool complete = false;
};

// Plays the replay back as --replay does: the run it names, nobody at the controls.
Ridden PlayBack(const Replay& replay) {
    harness::Harness h;
    ChooseLevelRun(replay.level, replay.vehicle, replay.rider);
    RunTape::pendingPlayback = replay;
    Ridden ridden;
    RunTape::AddRunEndedListener([&ridden](const game::RunOutcome& o) {
        if (!o.playedBack) return;
        ridden.digest = o.digest;
        ridden.complete = o.complete;
    });
    h.LoadScene(kLevels);
    for (int i = 0; i < 200 * 60 && !(RunTape::instance && RunTape::instance->playbackDone()); ++i) h.Step();
    RunTape::EndCurrentRun();
    RunTape::ClearRunEndedListeners();
    return ridden;
}

class LevelRoundTrip : public ::testing::TestWithParam<int> {};

TEST_P(LevelRoundTrip, ARecordedRunRidesBackToItsDigest) {
    const int level = GetParam();
    const Recording recording = RideAndRecord(level, level - 1, [](int) { return harness::Harness::kFrame; });
    ASSERT_TRUE(recording.replay);
    const Replay& replay = *recording.replay;
    ASSERT_TRUE(replay.finished()) << "the reference driver finishes every level";
    EXPECT_TRUE(recording.newBest) << "a first finish is the best";
    EXPECT_TRUE(recording.bestKept);
    EXPECT_EQ(replay.level, level);
    EXPECT_EQ(replay.vehicle, level - 1);
    EXPECT_EQ(replay.riderName, "Frost");
    EXPECT_EQ(game::replay::DigestHex(replay.runDigest), recording.digest) << "the file keeps the digest the run printed";
    EXPECT_FALSE(replay.checkpointSteps.empty());
    EXPECT_TRUE(std::is_sorted(replay.checkpointSteps.begin(), replay.checkpointSteps.end()));
    EXPECT_LT(replay.checkpointSteps.back(), replay.finishStep);

    const Ridden ridden = PlayBack(replay);
    EXPECT_TRUE(ridden.complete);
    EXPECT_EQ(ridden.digest, recording.digest);
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelRoundTrip, ::testing::Range(1, 16),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// A run on the desktop steps its physics inside frames of any length and is put back on a
// frame between two steps; the replay is ridden in even frames, and the steps are what count.
TEST(ReplayRoundTrip, ARunRecordedAtAnUnevenFrameRateWithAResetRidesBackTheSame) {
    const float frames[] = {1 / 30.0f, 1 / 144.0f, 1 / 75.0f, 1 / 60.0f, 1 / 10.0f, 1 / 240.0f};
    const Recording recording = RideAndRecord(4, 3, [&frames](int i) { return frames[i % 6]; }, 700);
    ASSERT_TRUE(recording.replay && recording.replay->finished());
    const auto& steps = recording.replay->steps;
    EXPECT_EQ(std::count_if(steps.begin(), steps.end(), [](const auto& s) { return s.reset; }), 1);
    const Ridden ridden = PlayBack(*recording.replay);
    EXPECT_TRUE(ridden.complete);
    EXPECT_EQ(ridden.digest, recording.digest);
}

// A ride on the keyboard, keys held and let go between frames of any length: the tape keeps
// what the keys gave (ramped gas and steering, boost, handbrake, brake) and rides back to the
// same digest.
TEST(ReplayRoundTrip, AKeyboardRideRidesBackTheSame) {
    Recording recording;
    {
        harness::Harness h;
        ChooseLevelRun(2, 1, 4);
        RunTape::AddRunEndedListener([&recording](const game::RunOutcome& o) { recording.digest = o.digest; });
        h.LoadScene(kLevels);
        h.Step(2);
        using engine::Key;
        struct Hold {
            double from, to;
            Key key;
        };
        // After the 3-2-1 start, which holds the bike for its first 3 s.
        const Hold holds[] = {{3.5, 9.0, Key::W},          {4.5, 5.1, Key::D},      {5.6, 6.0, Key::A},
                              {6.0, 7.2, Key::LeftShift},  {7.5, 7.8, Key::Space},  {9.0, 9.6, Key::S}};
        const float frames[] = {1 / 45.0f, 1 / 90.0f, 1 / 60.0f, 1 / 25.0f};
        double t = 0;
        for (int i = 0; t < 10.5; ++i) {
            for (const Hold& hold : holds) h.engine().input().SetKey(hold.key, t >= hold.from && t < hold.to);
            h.engine().Frame(frames[i % 4]);
            h.engine().input().BeginFrame();
            t += frames[i % 4];
        }
        RunTape::EndCurrentRun();
        RunTape::ClearRunEndedListeners();
        auto read = game::replay::LoadReplayFile(h.dataDir() / "replays" / "last.rpl");
        ASSERT_TRUE(read.replay) << read.problem;
        recording.replay = std::move(read.replay);
    }
    const auto& steps = recording.replay->steps;
    auto any = [&steps](auto pred) { return std::any_of(steps.begin(), steps.end(), pred); };
    EXPECT_TRUE(any([](const game::replay::StepInputs& s) { return s.gas == 1.0f; }));
    EXPECT_TRUE(any([](const game::replay::StepInputs& s) { return s.gas > 0 && s.gas < 1; })) << "gas ramps up";
    EXPECT_TRUE(any([](const game::replay::StepInputs& s) { return s.steer > 0.5f; }));
    EXPECT_TRUE(any([](const game::replay::StepInputs& s) { return s.steer < -0.5f; }));
    EXPECT_TRUE(any([](const game::replay::StepInputs& s) { return s.boost > 1; }));
    EXPECT_TRUE(any([](const game::replay::StepInputs& s) { return s.handbrake > 0; }));
    EXPECT_TRUE(any([](const game::replay::StepInputs& s) { return s.brake > 0; }));
    EXPECT_FALSE(recording.replay->finished());
    EXPECT_EQ(recording.digest.size(), 16u);
    const Ridden ridden = PlayBack(*recording.replay);
    EXPECT_TRUE(ridden.complete);
    EXPECT_EQ(ridden.digest, recording.digest);
}

// A free-roam run keeps its theme: the replay rides the same one, whatever the draw.
TEST(ReplayRoundTrip, AFreeRoamRunRidesBackOnItsTheme) {
    Recording recording;
    {
        harness::HarnessOptions options;
        options.randomSeed = 777;
        harness::Harness h(options);
        game::ModeSelectManager::modetype = game::ModeType::freeRoam;
        game::UpgradeManagerold::carIndex = 2;
        RunTape::AddRunEndedListener([&recording](const game::RunOutcome& o) { recording.digest = o.digest; });
        h.LoadScene("Ingame_FreeRoam");
        h.Step(2);
        vehicle::HandToAutopilot(*engine::GameObject::FindWithTag("Player"));
        const float frames[] = {1 / 30.0f, 1 / 144.0f, 1 / 75.0f, 1 / 50.0f};
        for (int i = 0; i < 1200; ++i) {
            h.engine().Frame(frames[i % 4]);
            h.engine().input().BeginFrame();
        }
        RunTape::EndCurrentRun();
        RunTape::ClearRunEndedListeners();
        auto read = game::replay::LoadReplayFile(h.dataDir() / "replays" / "last.rpl");
        ASSERT_TRUE(read.replay) << read.problem;
        recording.replay = std::move(read.replay);
    }
    ASSERT_EQ(recording.replay->kind, game::replay::RunKind::FreeRoam);
    ASSERT_GE(recording.replay->theme, 0);
    harness::HarnessOptions other;
    other.randomSeed = 4242;  // another draw: the theme comes from the tape
    harness::Harness h(other);
    game::ModeSelectManager::modetype = game::ModeType::freeRoam;
    game::UpgradeManagerold::carIndex = recording.replay->vehicle;
    RunTape::pendingPlayback = *recording.replay;
    Ridden ridden;
    RunTape::AddRunEndedListener([&ridden](const game::RunOutcome& o) {
        ridden.digest = o.digest;
        ridden.complete = o.complete;
    });
    h.LoadScene("Ingame_FreeRoam");
    for (int i = 0; i < 60 * 60 && !(RunTape::instance && RunTape::instance->playbackDone()); ++i) h.Step();
    RunTape::EndCurrentRun();
    RunTape::ClearRunEndedListeners();
    EXPECT_TRUE(ridden.complete);
    EXPECT_EQ(ridden.digest, recording.digest);
}

}  // namespace
