// A running game for the scene-load benchmarks: one engine with the game's scene table and an
// empty scene to leave each load for, so a teardown is never timed with the load after it.
// One engine serves the whole program, as in the game: the vehicle package keeps its spawn
// listeners in statics, which an engine torn down without disabling its objects would leave behind.
#pragma once

#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/SceneManager.h"
#include "scenes/SceneBuilders.h"

namespace bench {

inline constexpr float kFrame = 1.0f / 60;
inline constexpr const char* kEmpty = "Empty";

inline engine::Engine& Game() {
    static engine::Engine engine(engine::EngineConfig::Ephemeral());
    static const bool registered = [] {
        game::scenes::RegisterScenes();
        engine::SceneTable::Register(kEmpty, [](engine::SceneBuild&) {});
        return true;
    }();
    (void)registered;
    return engine;
}

// A load counts its build and the first two frames: its components' creation and their start.
inline void Load(engine::Engine& engine, const char* name) {
    engine::SceneManager::LoadScene(name);
    engine.Frame(kFrame);
    engine.Frame(kFrame);
}

}  // namespace bench
