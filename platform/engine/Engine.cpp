/*
 * Owns the engine's parts and runs them one frame at a time. The constructor settles the data
 * directory, devices, random seed and preferences before it creates the first systems. Frame then
 * advances the time and runs posted tasks, system and component steps, delayed calls and routines,
 * and leaves destruction until after the late update. Other code reaches the single instance
 * through Get, which needs an engine to be alive.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/Application.h"
#include "engine/DeviceServices.h"
#include "engine/EngineConfig.h"
#include "engine/Input.h"
#include "engine/Invoker.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FocusNavigation.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;
// Bounds the physics work of one frame, however long the frame before it took.
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

Engine::Engine(EngineConfig config)
    : time_(std::make_unique<TimeState>()),
      routines_(std::make_unique<RoutineScheduler>(*time_)),
      invoker_(std::make_unique<Invoker>(*time_)),
      world_(std::make_unique<World>(*routines_)),
      scenes_(std::make_unique<SceneLoader>()),
      input_(std::make_unique<InputState>()),
      app_(std::make_unique<ApplicationState>()) {
    assert(!g_engine && "one engine per process");
    g_engine = this;
    app_->info = std::move(config.app);
    // This can still leave the path empty; the preferences step below turns that into a startup
    // error.
    if (app_->info.dataDirectory.empty()) app_->info.dataDirectory = Application::DefaultDataDirectory();
    // Made absolute once: files saved there are handed on by path (a downloaded image to the
    // renderer, which reads from the assets folder whatever is relative).
    if (!app_->info.dataDirectory.empty() && app_->info.dataDirectory.is_relative()) {
        std::error_code ec;
        const std::filesystem::path absolute = std::filesystem::absolute(app_->info.dataDirectory, ec);
        if (!ec) app_->info.dataDirectory = absolute.lexically_normal();
    }
    devices_ = std::make_unique<DeviceServices>(std::move(config.devices));
    // Must come before the first frame: Frame uses the notifications, clock and audio without
    // checking for null.
    devices_->FillDefaults();
    // A seed of 0 means none was chosen, so the steady clock gives one; any other value makes the
    // sequence repeatable.
    Random::InitState(config.randomSeed ? config.randomSeed
                                        : static_cast<std::uint32_t>(std::chrono::steady_clock::now()
                                                                         .time_since_epoch()
                                                                         .count()));
    if (config.openPreferences && app_->info.dataDirectory.empty()) {
        // Guessing (the current directory, say) would scatter the player's progress.
        startupError_ = "there is no place for the game's progress: neither HOME nor XDG_DATA_HOME names an "
                        "absolute directory; run with --data-dir DIR";
    } else if (config.openPreferences) {
        auto opened = PreferencesStore::Open(app_->info.dataDirectory / "prefs.db");
        prefs_ = std::move(opened.store);
        if (!prefs_) {
            startupError_ = opened.message;
            // Tells a store that is locked apart from other failures to open it.
            preferencesLocked_ = opened.status == PreferencesStore::OpenStatus::Locked;
        }
    }
    // Whether opening failed or was not asked for, prefs_ is never null from here on. After a
    // failure startupError_ is set and values live in memory only.
    if (!prefs_) prefs_ = PreferencesStore::OpenInMemory();
    System<EventSystem>();
    System<FocusNavigation>();
}

Engine::~Engine() {
    systems_.clear();
    systemOrder_.clear();
    // The world goes while g_engine is still set, so code that runs during its teardown can still
    // call Get.
    world_.reset();
    g_engine = nullptr;
}

Engine& Engine::Get() {
    assert(g_engine && "no engine is running");
    return *g_engine;
}

bool Engine::Running() { return g_engine != nullptr; }

AudioBackend& Engine::audio() { return *devices_->audio; }

void Engine::Post(std::function<void()> task) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Engine::DrainPosted() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(postedMutex_);
        // The tasks are taken out under the lock but run without it, so a task may call Post
        // without deadlock; what it posts waits for the next frame.
        tasks.swap(posted_);
    }
    for (auto& task : tasks) task();
}

void Engine::SortSystems() {
    // Stable, so systems with an equal order keep their relative places.
    std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                     [](const EngineSystem* a, const EngineSystem* b) { return a->order() < b->order(); });
}

void Engine::Frame(float unscaledDelta) {
    TimeState& time = *time_;
    time.Advance(unscaledDelta);
    DrainPosted();
    devices_->notifications->FrameStart(devices_->clock->Now());
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->FrameStart();
    world_->RunStartQueue();

    time.fixedAccumulator += time.deltaTime;
    // With a step of 0.02, a frame of 0.05 runs two steps and carries 0.01 over. A frame of 0.5
    // stops after eight, and the 0.34 left is dropped below.
    for (int steps = 0; time.fixedAccumulator >= time.fixedDeltaTime && steps < kMaxFixedStepsPerFrame; ++steps) {
        time.fixedAccumulator -= time.fixedDeltaTime;
        world_->RunFixedUpdate();
        for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->FixedStep(time.fixedDeltaTime);
    }
    // A long frame drops the fixed steps it could not catch up on instead of spiralling.
    if (time.fixedAccumulator >= time.fixedDeltaTime) time.fixedAccumulator = 0;

    world_->RunUpdate();
    invoker_->RunDue();
    routines_->Tick();
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->AfterRoutines();
    world_->RunLateUpdate();
    // Destroyed objects go only here, after the frame's updates, delayed calls and routines have
    // run.
    world_->FlushDestroyed(time.time);
    scenes_->EndOfFrame();
    devices_->audio->Update();
}

}  // namespace engine
