#include "engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/audio/AudioBackend.h"
#include "engine/prefs/PreferencesStore.h"
#include "engine/ui/EventSystem.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
}  // namespace

EngineConfig EngineConfig::Ephemeral(std::uint32_t seed) {
    EngineConfig config;
    config.openPreferences = false;
    config.randomSeed = seed;
    config.app.dataDirectory = std::filesystem::temp_directory_path();
    return config;
}

Engine::Engine(EngineConfig config)
    : routines_(time_), invoker_(time_), world_(std::make_unique<World>(routines_)) {
    assert(!g_engine && "one engine per process");
    g_engine = this;
    app_.info = std::move(config.app);
    if (app_.info.dataDirectory.empty()) app_.info.dataDirectory = Application::DefaultDataDirectory();
    app_.urlOpener = std::move(config.urlOpener);
    app_.clock = std::move(config.clock);
    audio_ = config.audio ? std::move(config.audio) : std::make_unique<SilentAudioBackend>();
    Random::InitState(config.randomSeed ? config.randomSeed
                                        : static_cast<std::uint32_t>(std::chrono::steady_clock::now()
                                                                         .time_since_epoch()
                                                                         .count()));
    if (config.openPreferences && app_.info.dataDirectory.empty()) {
        // Guessing (the current directory, say) would scatter the player's progress.
        startupError_ = "there is no place for the game's progress: neither HOME nor XDG_DATA_HOME names an "
                        "absolute directory; run with --data-dir DIR";
    } else if (config.openPreferences) {
        auto opened = PreferencesStore::Open(app_.info.dataDirectory / "prefs.db");
        prefs_ = std::move(opened.store);
        if (!prefs_) {
            startupError_ = opened.message;
            preferencesLocked_ = opened.status == PreferencesStore::OpenStatus::Locked;
        }
    }
    if (!prefs_) prefs_ = PreferencesStore::OpenInMemory();
    EventSystem::Reset();
}

Engine::~Engine() {
    systems_.clear();
    systemOrder_.clear();
    world_.reset();
    g_engine = nullptr;
}

Engine& Engine::Get() {
    assert(g_engine && "no engine is running");
    return *g_engine;
}

bool Engine::Running() { return g_engine != nullptr; }

void Engine::Post(std::function<void()> task) {
    std::lock_guard lock(postedMutex_);
    posted_.push_back(std::move(task));
}

void Engine::DrainPosted() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(postedMutex_);
        tasks.swap(posted_);
    }
    for (auto& task : tasks) task();
}

void Engine::SortSystems() {
    std::stable_sort(systemOrder_.begin(), systemOrder_.end(),
                     [](const EngineSystem* a, const EngineSystem* b) { return a->order() < b->order(); });
}

void Engine::Frame(float unscaledDelta) {
    time_.Advance(unscaledDelta);
    DrainPosted();
    EventSystem::ProcessPointer();
    world_->RunStartQueue();

    time_.fixedAccumulator += time_.deltaTime;
    for (int steps = 0; time_.fixedAccumulator >= time_.fixedDeltaTime && steps < kMaxFixedStepsPerFrame; ++steps) {
        time_.fixedAccumulator -= time_.fixedDeltaTime;
        world_->RunFixedUpdate();
        for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->FixedStep(time_.fixedDeltaTime);
    }
    // A long frame drops the fixed steps it could not catch up on instead of spiralling.
    if (time_.fixedAccumulator >= time_.fixedDeltaTime) time_.fixedAccumulator = 0;

    world_->RunUpdate();
    invoker_.RunDue();
    routines_.Tick();
    for (std::size_t i = 0; i < systemOrder_.size(); ++i) systemOrder_[i]->AfterRoutines();
    world_->RunLateUpdate();
    world_->FlushDestroyed(time_.time);
    scenes_.EndOfFrame();
    audio_->Update();
}

}  // namespace engine
