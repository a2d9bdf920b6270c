// One run of the game: the engine with the game's scenes registered and the first scene
// requested. The headless loop and the desktop window both drive a session frame by frame.
#pragma once

#include <memory>
#include <string>

#include "AppOptions.h"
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
    void Frame(float unscaledDelta) { engine_->Frame(unscaledDelta); }
    bool quitRequested() const;

private:
    explicit GameSession(std::unique_ptr<engine::Engine> engine) : engine_(std::move(engine)) {}
    std::unique_ptr<engine::Engine> engine_;
};

// The desktop window loop (platform/desktop, platform/render); returns the process exit code.
int RunDesktop(const AppOptions& options);
// The windowless loop: fixed steps of 1/60 s for options.seconds of game time.
int RunHeadless(const AppOptions& options);

}  // namespace app
