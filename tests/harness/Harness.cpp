/*
 * Runs the engine without a screen for tests. The constructor fills an engine configuration with a
 * test clock and recorders that write into the harness's own members, then builds the engine from
 * it. Tests load a scene, step fixed frames and find, read or press objects by name. Because the
 * engine's devices refer back to those members, the engine has to go before they do.
 */
#include "Harness.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "scenes/SceneBuilders.h"

namespace harness {

std::filesystem::path MakeTempDir(std::string_view prefix) {
    // mkdtemp replaces the six X characters in place, so it needs a writable string, and the same
    // string then holds the name of the directory it created.
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

Harness::Harness(HarnessOptions options) : now_(options.now), utcOffset_(options.utcOffset) {
    dataDir_ = options.dataDir;
    if (dataDir_.empty()) {
        dataDir_ = MakeTempDir();
        ownsDataDir_ = true;
    }
    engine::EngineConfig config;
    config.app.dataDirectory = dataDir_;
    config.app.reachability = options.reachability;
    config.randomSeed = options.randomSeed;
    // The clock keeps references to these two members, not copies, which is how SetNow,
    // SetUtcOffset and AdvanceClock take effect on a running engine.
    config.devices.clock = std::make_unique<TestClock>(now_, utcOffset_);
    config.devices.notifications = std::make_unique<RecordingNotifications>(notifications_);
    config.devices.urlOpener = std::make_unique<RecordingUrlOpener>(openedUrls_);
    config.devices.shareSheet = std::make_unique<RecordingShareSheet>(sharedMessages_);
    config.devices.toasts = std::make_unique<RecordingToasts>(toasts_);
    // Comes after the recorders, so a replacement made here wins, and before the configuration is
    // moved into the engine.
    if (options.devices) options.devices(config.devices);
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    if (options.registerGameScenes) game::scenes::RegisterScenes();
}

Harness::~Harness() {
    // The engine is shut down while its data directory still exists. A directory supplied by the
    // test is kept, so a second harness can start on the same data.
    engine_.reset();
    if (ownsDataDir_) {
        std::error_code ignored;
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the test program.
        std::filesystem::remove_all(dataDir_, ignored);
    }
}

void Harness::LoadScene(std::string_view name) {
    engine::SceneManager::LoadScene(name);
    Step();
}

void Harness::Step(int frames) {
    // Keys a test sets before stepping are seen as pressed this frame; their edges clear after it.
    for (int i = 0; i < frames; ++i) {
        engine_->Frame(kFrame);
        engine_->input().BeginFrame();
    }
}

void Harness::RunFor(double seconds) {
    // Rounds to the nearest frame count. As a float kFrame is slightly above 1/60, so 0.1 / kFrame
    // falls just under 6 and plain truncation would run 5 frames.
    const auto frames = static_cast<int>(seconds / kFrame + 0.5);
    Step(frames);
}

bool Harness::RunUntilScene(std::string_view name, double maxSeconds) {
    for (double t = 0; t <= maxSeconds; t += kFrame) {
        if (ActiveSceneName() == name) return true;
        Step();
    }
    // Catches a scene that became active in the very last step, after the loop's own check.
    return ActiveSceneName() == name;
}

std::string Harness::ActiveSceneName() { return engine::SceneManager::GetActiveScene().name(); }

engine::GameObject* Harness::Find(std::string_view name) { return engine::GameObject::Find(name); }

engine::GameObject* Harness::FindAny(std::string_view name) {
    for (engine::Scene* scene : engine_->world().loadedScenes()) {
        if (engine::GameObject* go = scene->FindObject(name)) return go;
    }
    return nullptr;
}

bool Harness::IsActive(std::string_view name) {
    engine::GameObject* go = FindAny(name);
    // False for a missing object as well, and for an active one under an inactive parent.
    return go && go->activeInHierarchy();
}

std::string Harness::TextOf(std::string_view name) {
    engine::GameObject* go = FindAny(name);
    auto* text = go ? go->GetComponent<engine::Text>() : nullptr;
    // A missing object, one without a Text and an empty Text give the same result.
    return text ? text->text : std::string();
}

bool Harness::Press(std::string_view name) {
    engine::GameObject* go = Find(name);
    if (!go) return false;
    engine::EventSystem::Press(*go);
    // Means that the object was found, not that something reacted to the press.
    return true;
}

void Harness::SetReachable(bool reachable) {
    engine::Application::SetInternetReachability(reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                           : engine::NetworkReachability::NotReachable);
}

}  // namespace harness
