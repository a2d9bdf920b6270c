/*
 * Hooks into the vehicle's beforeStep callback, so one entry of the tape is written or read for
 * each physics step. Begin chooses between recording and playback and installs the hook; from then
 * on Record or Play runs each step, and both fold the body's position into the digest. The Mark
 * calls stamp events with the current step count and do nothing in playback. Finish removes the
 * hook, settles where the path ends, saves a recording and tells the listeners, who are shared by
 * all tapes.
 */
#include "gameplay/RunTape.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "RamplineVersion.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "gameplay/InGameManager.h"
#include "gameplay/LevelData.h"
#include "physics/Rigidbody.h"
#include "progress/GameEnumsManager.h"
#include "progress/LevelCatalog.h"
#include "progress/RunChoice.h"
#include "replay/ReplayFiles.h"
#include "vehicle/VehicleBody.h"

namespace game {
namespace {

// Built on first use, so listeners can be added during static initialisation, and they outlive any
// single tape.
std::vector<RunTape::Listener>& Listeners() {
    static std::vector<RunTape::Listener> listeners;
    return listeners;
}

replay::RunKind KindOf(ModeType mode) {
    switch (mode) {
        case ModeType::freeRoam: return replay::RunKind::FreeRoam;
        case ModeType::specialEvent: return replay::RunKind::SpecialEvent;
        case ModeType::multiplayer: return replay::RunKind::GhostRace;
        case ModeType::Levels: break;
    }
    return replay::RunKind::Level;
}

template <typename T>
int IndexOf(const std::vector<engine::Handle<T>>& items, const T* item) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].get() == item) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

void RunTape::AddRunEndedListener(Listener listener) { Listeners().push_back(std::move(listener)); }
void RunTape::ClearRunEndedListeners() { Listeners().clear(); }

void RunTape::EndCurrentRun() {
    if (instance) instance->Finish();
}

void RunTape::Begin(InGameManager& manager, engine::GameObject& car) {
    auto* body = car.GetComponent<vehicle::VehicleBody>();
    if (!body) return;  // a stand-in without dynamics (a scene built by hand) takes no steps to keep
    manager_ = &manager;
    car_ = &car;
    // Cleared here so that an earlier run's result cannot pass for this one's.
    lastFinish.reset();
    if (pendingPlayback) {
        // The pending tape is used up, so the run after this one records again.
        tape_ = std::move(*pendingPlayback);
        pendingPlayback.reset();
        playback_ = true;
    } else {
        tape_.kind = KindOf(RunChoice::mode);
        tape_.level = GameEnumsManager::currentLevelNumber;
        // A car that is not in the manager's list is recorded as vehicle 0.
        tape_.vehicle = std::max(0, IndexOf(manager.inGameCars, &car));
        tape_.rider = RunChoice::rider;
        tape_.theme = tape_.kind == replay::RunKind::FreeRoam ? IndexOf(manager.themes, manager.myTheme.get()) : -1;
        tape_.gameVersion = RAMPLINE_VERSION;
        tape_.riderName = riderNameOf ? riderNameOf(tape_.rider) : std::string();
        tape_.levelDigest = replay::LayoutDigest(replay::LayoutNameOf(tape_));
        // A step of 0.02 s is stored as 20000.
        tape_.stepMicroseconds = static_cast<std::uint32_t>(std::lround(engine::Time::fixedDeltaTime() * 1e6));
    }
    if (manager.myLevelData) levelTime_ = manager.myLevelData->levelTime;
    // The callback holds a handle, not a bare pointer, so a step taken after the tape is gone does
    // nothing. It counts ridden_ before Record or Play can return early, which keeps that count
    // running past the path's end.
    body->beforeStep = [self = engine::Handle<RunTape>(this)](vehicle::DriveInputs& inputs) {
        if (!self) return;
        ++self->ridden_;
        if (self->playback_) {
            self->Play(inputs);
        } else {
            self->Record(inputs);
        }
    };
    begun_ = true;
    instance = this;
}

void RunTape::Record(vehicle::DriveInputs& in) {
    if (closed_) return;
    engine::GameObject& car = *car_;
    auto* body = car.GetComponent<physics::Rigidbody>();
    const engine::Vec3 position = body ? body->position() : car.transform().position();
    if (step_ % replay::Replay::kPoseEvery == 0) {
        tape_.poses.push_back({position, body ? body->rotation() : car.transform().rotation()});
    }
    digest_.Add(position);
    // step_ is raised only at the end, so this is the digest after step_ + 1 steps. With 9 slots,
    // the digest after step 9 goes to slot 0 and replaces the one from the start.
    recentDigests_[(step_ + 1) % recentDigests_.size()] = digest_.value();
    replay::StepInputs s;
    s.gas = in.gas;
    s.brake = in.brake;
    s.steer = in.steer;
    s.handbrake = in.handbrake;
    s.boost = in.boost;
    s.held = body && body->isKinematic();
    // The request goes into one step only, the first recorded after MarkReset.
    s.reset = resetPending_;
    resetPending_ = false;
    if (s.held) {
        // Where the game holds it is where the body goes this step; kept when it changes.
        const engine::Vec3 at = car.transform().position();
        const engine::Quat facing = car.transform().rotation();
        // Later steps of an unmoved hold carry no pose, and Play falls back on the last one it
        // saw. Letting go clears lastHeld_, so a new hold writes its pose even at the same place.
        if (!lastHeld_ || !(*lastHeld_->heldPosition == at) || !(*lastHeld_->heldRotation == facing)) {
            s.heldPosition = at;
            s.heldRotation = facing;
            lastHeld_ = s;
        }
    } else {
        lastHeld_.reset();
    }
    tape_.steps.push_back(s);
    ++step_;
}

void RunTape::Play(vehicle::DriveInputs& in) {
    // Past the tape's end the vehicle gets neutral inputs, and neither step_ nor the digest moves
    // any more.
    if (step_ >= tape_.steps.size()) {
        in = vehicle::DriveInputs{};
        return;
    }
    const replay::StepInputs& s = tape_.steps[step_];
    // The game's own answer to the request (putting the vehicle back, another try) keeps its
    // clock and checkpoints as they were in the run; the pose comes from the tape below.
    if (s.reset && manager_) manager_->ResetCarBtnClicked();
    engine::GameObject& car = *car_;
    auto* body = car.GetComponent<physics::Rigidbody>();
    if (body) {
        if (s.held) {
            if (s.heldPosition) lastHeld_ = s;
            if (!body->isKinematic()) body->SetKinematic(true);
            if (lastHeld_) {
                if (!(car.transform().position() == *lastHeld_->heldPosition)) {
                    car.transform().SetPosition(*lastHeld_->heldPosition);
                }
                if (!(car.transform().rotation() == *lastHeld_->heldRotation)) {
                    car.transform().SetRotation(*lastHeld_->heldRotation);
                }
            }
        } else {
            lastHeld_.reset();
            if (body->isKinematic()) body->SetKinematic(false);
        }
    }
    // One position is folded in per step, as in Record, so the two digests can be compared.
    digest_.Add(body ? body->position() : car.transform().position());
    in.gas = s.gas;
    in.brake = s.brake;
    in.steer = s.steer;
    in.handbrake = s.handbrake;
    in.boost = s.boost;
    ++step_;
}

void RunTape::MarkReset() {
    // A playback takes its resets from the tape and must not add to them.
    if (!playback_) resetPending_ = true;
}

void RunTape::MarkCheckpoint() {
    if (!playback_ && begun_) tape_.checkpointSteps.push_back(static_cast<std::uint32_t>(step_));
}

void RunTape::MarkClockStart() {
    if (!playback_ && begun_ && !closed_) tape_.clockStartStep = static_cast<std::uint32_t>(step_);
}

void RunTape::MarkFinish() {
    if (playback_ || !begun_ || closed_) return;
    // The finish is met inside a step: the run's path ends there, whatever the celebration does.
    tape_.finishStep = static_cast<std::uint32_t>(step_);
    // Record returns early from now on, so digest_ stays at the finish and Finish needs no
    // closedDigest_.
    closed_ = true;
}

void RunTape::CloseUnfinished() {
    // The game ends a run that is not finished on a frame (a clock, a delayed page), which a
    // replay ridden in other frames may meet up to a frame earlier: the path counted
    // stops that many steps before the end, so a replay always rides all of it.
    const std::size_t end = step_ > kEndMarginSteps ? step_ - kEndMarginSteps : 0;
    // After 100 steps the path ends at 92, whose digest is in slot 92 % 9 = 2. The ring then holds
    // steps 92 to 100, so 92 is the oldest still there; a margin wider than the ring would read an
    // overwritten slot. A run of 8 steps or fewer gets the digest of an empty path.
    const std::uint64_t digest = end == 0 ? vehicle::PathHash().value() : recentDigests_[end % recentDigests_.size()];
    tape_.steps.resize(end);
    // Rounds up, because a pose is taken at the first step of each group of kPoseEvery, and a
    // group cut short keeps its pose.
    tape_.poses.resize(std::min(tape_.poses.size(), (end + replay::Replay::kPoseEvery - 1) / replay::Replay::kPoseEvery));
    std::erase_if(tape_.checkpointSteps, [end](std::uint32_t at) { return at > end; });
    step_ = end;
    closedDigest_ = digest;
    closed_ = true;
}

void RunTape::Finish() {
    // Both EndCurrentRun and OnDestroy can lead here; only the first call counts, and a tape that
    // never began reports nothing.
    if (!begun_ || finished_) return;
    finished_ = true;
    if (car_) {
        if (auto* body = car_->GetComponent<vehicle::VehicleBody>()) body->beforeStep = nullptr;
    }
    if (!playback_ && !closed_) CloseUnfinished();
    const std::uint64_t digest = closedDigest_.value_or(digest_.value());
    RunOutcome outcome;
    outcome.digest = replay::DigestHex(digest);
    outcome.tape = &tape_;
    outcome.playedBack = playback_;
    outcome.complete = step_ >= tape_.steps.size();
    if (!playback_) {
        // Set before saving, so that the file carries the digest.
        tape_.runDigest = digest;
        KeepRecording(outcome);
    }
    // The outcome points at this component's own tape, so a listener that needs it later has to
    // copy it.
    for (const Listener& listener : Listeners()) listener(outcome);
    // A newer tape may have taken the place already, and it must stay.
    if (instance.get() == this) instance = nullptr;
}

void RunTape::KeepRecording(RunOutcome& outcome) {
    // A failed save is only logged; the finish time below is still recorded.
    if (std::string problem = replay::SaveReplay(replay::LastRunPath(), tape_); !problem.empty()) {
        engine::Log::Warning("the run's replay is not kept: ", problem);
    }
    // Special events and ghost races count as level runs here too.
    const bool levelRun = tape_.kind != replay::RunKind::FreeRoam;
    if (!levelRun || !tape_.finished()) return;
    // A built-in level's file may give its own medal thresholds; a player's level takes the defaults.
    replay::MedalThresholds thresholds = replay::kDefaultMedalThresholds;
    if (const LevelEntry* entry = LevelCatalog::Level(tape_.level); entry && RunChoice::levelFile.empty()) {
        thresholds = {entry->medals[0], entry->medals[1], entry->medals[2]};
    }
    replay::FinishRecord record = replay::RecordFinish(tape_.level, tape_.finishSeconds(), levelTime_, thresholds);
    if (record.newBest) {
        if (std::string problem = replay::SaveReplay(replay::BestRunPath(tape_.level), tape_); !problem.empty()) {
            engine::Log::Warning("the best run's replay is not kept: ", problem);
        }
    }
    lastFinish = record;
    outcome.finish = record;
}

void RunTape::OnDestroy() { Finish(); }

}  // namespace game
