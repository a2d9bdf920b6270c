// One run of the game: the engine with the game's scenes registered and the first scene
// requested. The headless loop and the desktop window both drive a session frame by frame.
#pragma once

#include <memory>
#include <string>

#include "AppOptions.h"
#include "ButtonPresses.h"
#include "RunSummary.h"
#include "engine/DeviceServices.h"
#include "engine/Engine.h"

namespace app {

class GameSession {
public:
    // Fails (null, with `error` set to one line) when the preferences store is held by another
    // running copy of the game, or cannot be had at all (no data directory, a path that is not a
    // file). A store that can only be read is no failure: the game plays on with it.
    static std::unique_ptr<GameSession> Start(const AppOptions& options, engine::DeviceServices devices,
                                              std::string& error);
    ~GameSession();

    engine::Engine& engine() { return *engine_; }
    // One engine frame, then the --press presses whose time has come.
    void Frame(float unscaledDelta);
    // The game quit (the quit page), or a signal asked it to end (QuitSignals.h).
    bool quitRequested() const;
    // The result page ("LevelComplete" or "LevelFail") loaded last, or "" before any.
    const std::string& resultPage() const { return *resultPage_; }
    bool pressesDone() const { return presses_.done(); }
    // "run summary: ..." (RunSummary.h) as one log line; every run ends with it, and with
    // "run digest: ..." right after it.
    void LogRunSummary();
    // Ends the run under way (its summary and digest), at the end of the process.
    void EndRun();
    const RunSummary& summary() const { return summary_; }

    // Sets the statics the pages would have set for a run in `options.mode`: the mode, the
    // level, both garages' vehicle and the rider. Returns the gameplay scene of that mode.
    static std::string ChooseRun(const AppOptions& options);

private:
    GameSession(std::unique_ptr<engine::Engine> engine, std::vector<ScheduledPress> presses);
    std::unique_ptr<engine::Engine> engine_;
    ButtonPresses presses_;
    RunSummary summary_;
    bool summaryLogged_ = false;
    std::shared_ptr<std::string> resultPage_ = std::make_shared<std::string>();
    static constexpr int kAutopilotWaitFrames = 2;
    std::shared_ptr<int> autopilotWait_ = std::make_shared<int>(0);  // frames until the --autopilot hand-over
};

class ReplayVerdict;

// The desktop window loop (platform/desktop, platform/render); returns the process exit code.
// With a replay, the run ends when it has been ridden and the exit code is its verdict.
int RunDesktop(const AppOptions& options, ReplayVerdict* replay = nullptr);
class KeyEvents;
// The windowless loop: fixed steps of 1/60 s for options.seconds of game time, never ahead of
// the wall clock while a web request is out (WebPacing.h); held keys go through `keys`.
int RunHeadless(const AppOptions& options, KeyEvents& keys, ReplayVerdict* replay = nullptr);

}  // namespace app
