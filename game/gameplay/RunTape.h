// The tape of one run: records what the player's vehicle is given each physics step, or plays a
// recorded run back through the same physics (`rampline --replay`), and keeps the run's digest
// (vehicle::PathHash's fold of the body's position, taken as each step begins; a finished run's
// path ends at its finish, another's 8 steps before its end, see docs/replays.md). At the run's
// end (the scene going, or the app stopping) a recorded run is kept: always as the last run, and
// a finished level also as that level's best run when it beat the best time. A run that is
// played back stores nothing.
//
// InGameManager starts a tape when its run starts; the layout's triggers mark the gates and the
// finish and the manager the resets, each counted in the steps taken so far.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "replay/BestTimes.h"
#include "replay/Replay.h"
#include "vehicle/PathDigest.h"

namespace vehicle {
struct DriveInputs;
}

namespace game {

class InGameManager;

// What a run's end tells the listeners.
struct RunOutcome {
    std::string digest;                     // 16 hex digits
    const replay::Replay* tape = nullptr;   // the run as recorded or played
    bool playedBack = false;
    bool complete = true;                   // played back: every recorded step was ridden
    std::optional<replay::FinishRecord> finish;  // a finished level (recorded runs only)
};

class RunTape : public engine::Component {
public:
    static inline engine::Handle<RunTape> instance;
    // The run the next gameplay scene plays back instead of recording (set by --replay).
    static inline std::optional<replay::Replay> pendingPlayback;
    // The last finished level: this run's time, the best and whether it is new (the
    // level-complete page shows them).
    static inline std::optional<replay::FinishRecord> lastFinish;
    // The rider's name as the riders' page shows it (set by the scene table).
    static inline std::function<std::string(int rider)> riderNameOf;

    using Listener = std::function<void(const RunOutcome&)>;
    static void AddRunEndedListener(Listener listener);
    static void ClearRunEndedListeners();
    // Ends the run in play now, if any (the app stopping mid-run).
    static void EndCurrentRun();

    // Starts recording (or playing back `pendingPlayback`) the vehicle `car` of `manager`'s run.
    void Begin(InGameManager& manager, engine::GameObject& car);

    // A tape plays back now, or will when the next run starts: the game leaves the placing and
    // letting go of the vehicle to it.
    static bool PlayingBack() { return pendingPlayback || (instance && instance->playback_); }

    // Steps a run that ends on a frame keeps out of its path: more than the longest frame the
    // desktop steps (0.1 s).
    static constexpr std::size_t kEndMarginSteps = 8;

    bool playingBack() const { return playback_; }
    // Played back: every recorded step has been ridden, and the digest is final.
    bool playbackDone() const { return playback_ && step_ >= tape_.steps.size(); }
    std::uint64_t digest() const { return digest_.value(); }
    std::size_t stepsTaken() const { return step_; }
    // Every step since the run began, also those after its path closed (the ghosts' clock).
    std::size_t stepsRidden() const { return ridden_; }
    const replay::Replay& tape() const { return tape_; }

    // Marks, counted in the steps taken so far.
    void MarkReset();
    void MarkCheckpoint();
    void MarkFinish();
    // The level clock starts now (GO after the start's count): the run's time counts from here.
    void MarkClockStart();

    // Ends the run once: keeps the recording and tells the listeners.
    void Finish();

protected:
    void OnDestroy() override;

private:
    void Record(vehicle::DriveInputs& inputs);
    void Play(vehicle::DriveInputs& inputs);
    void KeepRecording(RunOutcome& outcome);
    void CloseUnfinished();

    replay::Replay tape_;
    bool playback_ = false;
    bool begun_ = false;
    bool finished_ = false;
    bool resetPending_ = false;
    bool closed_ = false;  // recorded: the path counted has ended (the finish, or the run's end)
    std::optional<std::uint64_t> closedDigest_;
    std::array<std::uint64_t, kEndMarginSteps + 1> recentDigests_{};  // after step n at n % size
    std::size_t step_ = 0;
    std::size_t ridden_ = 0;
    float levelTime_ = 0;
    vehicle::PathHash digest_;
    engine::Handle<engine::GameObject> car_;
    engine::Handle<InGameManager> manager_;
    std::optional<replay::StepInputs> lastHeld_;
};

}  // namespace game
