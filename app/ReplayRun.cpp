/*
 * Loads a recorded run, points the options at its level, vehicle and rider, and leaves the
 * recording for the run tape to pick up. A listener on the tape stores the outcome in the verdict
 * when the played-back run ends. The frame loop asks over() whether to stop, then Conclude
 * compares the two digests and turns the result into an exit code. Prepare has to run before the
 * session starts, since it changes the options the session is built from.
 */
#include "ReplayRun.h"

#include "RamplineVersion.h"
#include "engine/Log.h"
#include "gameplay/RunTape.h"
#include "replay/ReplayFiles.h"

namespace app {

std::shared_ptr<ReplayVerdict> ReplayVerdict::Prepare(AppOptions& options, std::string& error) {
    game::replay::ReplayRead read = game::replay::LoadReplayFile(options.replay);
    if (!read.replay) {
        error = "--replay: " + read.problem;
        return nullptr;
    }
    game::replay::Replay& replay = *read.replay;
    auto verdict = std::make_shared<ReplayVerdict>();
    verdict->recordedDigest_ = game::replay::DigestHex(replay.runDigest);
    verdict->recordedVersion_ = replay.gameVersion;
    verdict->stepsRecorded_ = replay.steps.size();
    // Only noted here: a changed level is still ridden, and the flag serves to explain a mismatch.
    verdict->levelChanged_ =
        game::replay::LayoutDigest(game::replay::LayoutNameOf(replay)) != replay.levelDigest;
    // A special event or a ghost race rides its level by the level's rules, as it was ridden.
    options.mode = replay.kind == game::replay::RunKind::FreeRoam ? RunMode::FreeRoam : RunMode::Levels;
    options.level = replay.level;
    options.vehicle = replay.vehicle;
    options.rider = replay.rider;
    engine::Log::Info("replay: level ", replay.level, " on vehicle ", replay.vehicle, ", ", replay.steps.size(),
                      " steps recorded by version ", replay.gameVersion.empty() ? "?" : replay.gameVersion);
    // The move empties the replay, so everything needed from it, the log line included, is read
    // before this.
    game::RunTape::pendingPlayback = std::move(replay);
    // The listener shares ownership of the verdict, which so stays alive as long as the listener
    // does.
    game::RunTape::AddRunEndedListener([verdict](const game::RunOutcome& outcome) {
        if (!outcome.playedBack) return;
        verdict->ended_ = true;
        verdict->complete_ = outcome.complete;
        verdict->riddenDigest_ = outcome.digest;
        // If the tape is already gone, the count taken earlier is kept.
        verdict->stepsRidden_ = game::RunTape::instance ? game::RunTape::instance->stepsTaken() : verdict->stepsRidden_;
    });
    return verdict;
}

bool ReplayVerdict::over() const {
    if (ended_) return true;
    if (game::RunTape::pendingPlayback) return false;  // its run has not started yet
    return !game::RunTape::instance || game::RunTape::instance->playbackDone();
}

int ReplayVerdict::Conclude() {
    if (game::RunTape::instance) {
        // Counted before the run is ended, because the listener falls back on this number. Ending
        // the run comes before the test of ended_, so that a run still going can report its
        // outcome first.
        stepsRidden_ = game::RunTape::instance->stepsTaken();
        game::RunTape::EndCurrentRun();
    }
    if (!ended_) {
        engine::Log::Error("replay refused: its run never started (the level could not be set up)");
        return 1;
    }
    // A matching digest is not enough by itself: the run must also have been ridden to its end.
    if (complete_ && riddenDigest_ == recordedDigest_) {
        engine::Log::Info("replay matches: run digest ", riddenDigest_, " as recorded");
        return 0;
    }
    // What changed under the run comes first: a changed level also ends a run early.
    std::string why;
    if (levelChanged_) {
        why = "its level file has changed since it was recorded";
    } else if (!complete_) {
        why = "the run ended after " + std::to_string(stepsRidden_) + " of its " + std::to_string(stepsRecorded_) +
              " steps";
    } else if (recordedVersion_ != RAMPLINE_VERSION) {
        why = "it was recorded by version " + recordedVersion_ + ", this is " + RAMPLINE_VERSION;
    } else {
        why = "the physics took another path";
    }
    engine::Log::Error("replay digest mismatch: recorded ", recordedDigest_, ", ridden ", riddenDigest_, " (", why, ")");
    return 1;
}

}  // namespace app
