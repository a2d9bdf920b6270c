#include <cstdio>

#include "GameSession.h"
#include "HeldKeys.h"
#include "ReplayRun.h"
#include "WebPacing.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "vehicle/Autopilot.h"

namespace app {
namespace {

// An autopilot run without --seconds lasts until the driver finishes a lap or reaches the end
// of an open line, or this long at most.
constexpr double kLongestAutopilotRun = 600;

bool AutopilotDone() {
    for (auto* pilot : engine::World::Current().Running<vehicle::Autopilot>()) {
        if (pilot->lapsFinished() > 0 || pilot->reachedEnd()) return true;
    }
    return false;
}

}  // namespace

int RunHeadless(const AppOptions& options, KeyEvents& keys, ReplayVerdict* replay) {
    std::string error;
    engine::DeviceServices devices;  // sound stays the silent default
    devices.urlOpener = std::make_unique<engine::SystemUrlOpener>();
    auto session = GameSession::Start(options, std::move(devices), error);
    if (!session) {
        std::fprintf(stderr, "rampline: %s\n", error.c_str());
        return 1;
    }
    constexpr float kFrame = 1.0f / 60.0f;
    // A run started with --mode lasts until its result page (and the presses due) unless
    // --seconds says how long; an autopilot lap on a test track until the lap is done.
    const bool untilResult = options.mode && !options.seconds && !replay;
    const bool untilLap = options.autopilot && !options.seconds && !options.mode;
    const double seconds = options.seconds.value_or(untilLap || untilResult || replay ? kLongestAutopilotRun : 10.0);
    const auto frames = static_cast<long long>(seconds * 60.0 + 0.5);
    int framesOnResult = 0;
    WebPacing pacing;
    HeldKeys holds(options.holds);
    for (long long i = 0; i < frames && !session->quitRequested(); ++i) {
        pacing.BeforeFrame(kFrame);
        if (!options.holds.empty()) {
            holds.Step(engine::Time::unscaledTime(), keys);
            session->engine().input().BeginFrame();
            keys.Apply(session->engine().input());
        }
        session->Frame(kFrame);
        if (replay && replay->over()) break;
        if (untilLap && AutopilotDone()) break;
        // The page starts (opening the next level, showing the coins) in the frames after its load.
        if (untilResult && !session->resultPage().empty() && session->pressesDone() && ++framesOnResult > 2) {
            engine::Log::Info("Run ended on ", session->resultPage());
            break;
        }
    }
    if (replay) return replay->Conclude();
    session->EndRun();
    return 0;
}

}  // namespace app
