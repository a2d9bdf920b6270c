// The headless harness: a fresh engine on a fresh data directory, the game's scene table,
// frames stepped with a fixed delta, and ways to press, read and inspect what the player sees.
// Time, randomness, the wall clock, the link opener and reachability are all injectable.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"

namespace harness {

class RecordingUrlOpener : public engine::UrlOpener {
public:
    explicit RecordingUrlOpener(std::vector<std::string>& log) : log_(log) {}
    bool Open(const std::string& url) override {
        log_.push_back(url);
        return true;
    }

private:
    std::vector<std::string>& log_;
};

// Reads the time the test has set.
class TestClock : public engine::Clock {
public:
    explicit TestClock(const engine::WallClock::TimePoint& now) : now_(now) {}
    engine::WallClock::TimePoint Now() override { return now_; }

private:
    const engine::WallClock::TimePoint& now_;
};

struct HarnessOptions {
    std::filesystem::path dataDir;  // empty: a fresh temporary directory, removed afterwards
    std::uint32_t randomSeed = 12345;
    engine::WallClock::TimePoint now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 22} + std::chrono::hours{12};
    engine::NetworkReachability reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    bool registerGameScenes = true;
};

// Options for engine tests: no game scenes registered.
inline HarnessOptions EngineOnly(std::uint32_t seed = 12345) {
    HarnessOptions options;
    options.registerGameScenes = false;
    options.randomSeed = seed;
    return options;
}

class Harness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    engine::Engine& engine() { return *engine_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    // Requests the scene and steps one frame, so it is active (its Start runs next frame).
    void LoadScene(std::string_view name);
    void Step(int frames = 1);
    // Steps frames of kFrame until `seconds` of frame time have passed.
    void RunFor(double seconds);
    // Steps until the active scene is `name` or `maxSeconds` pass; true when it arrived.
    bool RunUntilScene(std::string_view name, double maxSeconds = 30);

    std::string ActiveSceneName();
    // An active object by name, or null.
    engine::GameObject* Find(std::string_view name);
    // Any object of the loaded scenes by name, active or not.
    engine::GameObject* FindAny(std::string_view name);
    bool IsActive(std::string_view name);
    std::string TextOf(std::string_view name);  // the Text on that object, "" when none
    // A tap on the named active object (pointer down, up and click); false when not found.
    bool Press(std::string_view name);

    void SetNow(engine::WallClock::TimePoint now) { now_ = now; }
    void AdvanceClock(std::chrono::seconds by) { now_ += by; }
    void SetReachable(bool reachable);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    engine::WallClock::TimePoint now_;
    std::vector<std::string> openedUrls_;
    std::unique_ptr<engine::Engine> engine_;
};

// A fresh, empty temporary directory (removed by the caller).
std::filesystem::path MakeTempDir(std::string_view prefix = "rampline-test");

}  // namespace harness
