// The engine: owns the world, the clocks, the schedulers, the scene loader and the device
// services, and runs one frame at a time. One engine exists per process; the static facades
// (Time, SceneManager, Prefs, Input, Application, ...) reach it through Engine::Get().
//
// Frame order:
//   main-thread queue (web and device callbacks) -> input already fed by the app ->
//   Start of pending components -> fixed steps (FixedUpdate, then each system's fixed step
//   with its trigger and collision events) -> Update -> delayed calls -> routines ->
//   systems after routines (tweens) -> LateUpdate -> deferred destruction -> scene changes.
//   The app renders after Frame() returns.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Invoker.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

class PreferencesStore;

// A subsystem that joins the frame loop (physics, tweens). Engine::System<T>() creates it.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void FixedStep(float /*dt*/) {}
    virtual void AfterRoutines() {}
    // Lower runs first among systems at the same stage.
    virtual int order() const { return 0; }
};

struct EngineConfig {
    AppInfo app;                                   // package id, product name, data directory, reachability
    std::unique_ptr<UrlOpener> urlOpener;          // default: refuses and logs
    std::unique_ptr<AudioBackend> audio;           // default: silent
    std::function<WallClock::TimePoint()> clock;   // default: the system clock
    std::uint32_t randomSeed = 0;                  // 0: seeded from the clock
    bool openPreferences = true;                   // false: an in-memory store

    // An engine that keeps nothing on disk (in-memory preferences, the temporary directory as
    // its data directory) with a fixed seed: for tools, benchmarks and tests.
    static EngineConfig Ephemeral(std::uint32_t seed = 1);
};

class Engine {
public:
    // Fails (Engine::OpenError) when the preferences store is held by another running copy.
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Get();
    static bool Running();

    // Advances one frame by `unscaledDelta` seconds of real time.
    void Frame(float unscaledDelta);

    TimeState& time() { return time_; }
    World& world() { return *world_; }
    Invoker& invoker() { return invoker_; }
    RoutineScheduler& routines() { return routines_; }
    SceneLoader& scenes() { return scenes_; }
    InputState& input() { return input_; }
    PreferencesStore& prefs() { return *prefs_; }
    AudioBackend& audio() { return *audio_; }
    ApplicationState& app() { return app_; }

    // Runs `task` on the main thread at the start of the next frame. Safe from any thread.
    void Post(std::function<void()> task);

    template <typename T> T& System();

    // Set when the preferences could not be opened; the engine still runs on an in-memory store.
    const std::string& startupError() const { return startupError_; }
    bool preferencesLocked() const { return preferencesLocked_; }

private:
    void DrainPosted();
    void SortSystems();

    TimeState time_;
    RoutineScheduler routines_;
    Invoker invoker_;
    std::unique_ptr<World> world_;
    SceneLoader scenes_;
    InputState input_;
    ApplicationState app_;
    std::unique_ptr<PreferencesStore> prefs_;
    std::unique_ptr<AudioBackend> audio_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemOrder_;
    std::mutex postedMutex_;
    std::vector<std::function<void()>> posted_;
    std::string startupError_;
    bool preferencesLocked_ = false;
};

template <typename T>
T& Engine::System() {
    auto it = systems_.find(typeid(T));
    if (it != systems_.end()) return static_cast<T&>(*it->second);
    auto system = std::make_unique<T>();
    T& ref = *system;
    systems_.emplace(typeid(T), std::move(system));
    systemOrder_.push_back(&ref);
    SortSystems();
    return ref;
}

}  // namespace engine
