// The engine: owns the world, the clocks, the schedulers, the scene loader and the device
// services, and runs one frame at a time. One engine exists per process; the static facades
// (Time, SceneManager, Prefs, Input, Application, ...) reach it through Engine::Get().
// It names its parts without including them: a file that uses a part includes its header.
//
// Frame order:
//   main-thread queue (web and device callbacks) -> input already fed by the app ->
//   each system's frame start (pointer events) -> Start of pending components -> fixed steps
//   (FixedUpdate, then each system's fixed step with its trigger and collision events) ->
//   Update -> delayed calls -> routines -> systems after routines (tweens) -> LateUpdate ->
//   deferred destruction -> scene changes. The app renders after Frame() returns.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/EngineSystem.h"

namespace engine {

struct ApplicationState;
class AudioBackend;
struct DeviceServices;
struct EngineConfig;
struct InputState;
class Invoker;
class PreferencesStore;
class RoutineScheduler;
class SceneLoader;
struct TimeState;
class World;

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

    TimeState& time() { return *time_; }
    World& world() { return *world_; }
    Invoker& invoker() { return *invoker_; }
    RoutineScheduler& routines() { return *routines_; }
    SceneLoader& scenes() { return *scenes_; }
    InputState& input() { return *input_; }
    PreferencesStore& prefs() { return *prefs_; }
    AudioBackend& audio();
    ApplicationState& app() { return *app_; }
    DeviceServices& devices() { return *devices_; }

    // Runs `task` on the main thread at the start of the next frame. Safe from any thread.
    void Post(std::function<void()> task);

    template <typename T> T& System();

    // Set when the preferences could not be opened; the engine still runs on an in-memory store.
    const std::string& startupError() const { return startupError_; }
    bool preferencesLocked() const { return preferencesLocked_; }

private:
    void DrainPosted();
    void SortSystems();

    std::unique_ptr<TimeState> time_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<Invoker> invoker_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SceneLoader> scenes_;
    std::unique_ptr<InputState> input_;
    std::unique_ptr<ApplicationState> app_;
    std::unique_ptr<PreferencesStore> prefs_;
    std::unique_ptr<DeviceServices> devices_;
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
