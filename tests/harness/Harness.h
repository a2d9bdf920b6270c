// The headless harness: a fresh engine on a fresh data directory, the game's scene table,
// frames stepped with a fixed delta, and ways to press, read and inspect what the player sees.
// Time, randomness, the wall clock and its time zone, the link opener, notifications,
// reachability, the share sheet and toasts are all injectable.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/EngineConfig.h"
#include "engine/GameObject.h"
#include "engine/WallClock.h"
#include "RecordingNotifications.h"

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

class RecordingShareSheet : public engine::ShareSheet {
public:
    explicit RecordingShareSheet(std::vector<engine::ShareMessage>& log) : log_(log) {}
    void Share(const engine::ShareMessage& message) override { log_.push_back(message); }

private:
    std::vector<engine::ShareMessage>& log_;
};

class RecordingToasts : public engine::ToastDisplay {
public:
    explicit RecordingToasts(std::vector<std::string>& log) : log_(log) {}
    void Show(const std::string& message) override { log_.push_back(message); }

private:
    std::vector<std::string>& log_;
};

// Reads the time the test has set, in a time zone of a fixed offset.
class TestClock : public engine::Clock {
public:
    TestClock(const engine::WallClock::TimePoint& now, const std::chrono::seconds& utcOffset)
        : now_(now), utcOffset_(utcOffset) {}
    engine::WallClock::TimePoint Now() override { return now_; }
    std::chrono::seconds UtcOffset(engine::TimePoint) override { return utcOffset_; }

private:
    const engine::WallClock::TimePoint& now_;
    const std::chrono::seconds& utcOffset_;
};

struct HarnessOptions {
    std::filesystem::path dataDir;  // empty: a fresh temporary directory, removed afterwards
    std::uint32_t randomSeed = 12345;
    engine::WallClock::TimePoint now = std::chrono::sys_days{std::chrono::year{2026} / 12 / 22} + std::chrono::hours{12};
    std::chrono::seconds utcOffset{0};  // local time minus UTC
    engine::NetworkReachability reachability = engine::NetworkReachability::ReachableViaLocalAreaNetwork;
    bool registerGameScenes = true;
    // Runs on the services before the engine starts, after the harness has put its recorders
    // in: a test replaces one with the real thing here.
    std::function<void(engine::DeviceServices&)> devices;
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

    // The wall clock stands still between these; frames do not move it.
    void SetNow(engine::WallClock::TimePoint now) { now_ = now; }
    void SetUtcOffset(std::chrono::seconds offset) { utcOffset_ = offset; }
    // AdvanceClock(std::chrono::days{2}), AdvanceClock(std::chrono::hours{5}); negative goes back.
    void AdvanceClock(std::chrono::seconds by) { now_ += by; }
    const NotificationRecord& notifications() const { return notifications_; }
    void SetReachable(bool reachable);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }
    const std::vector<engine::ShareMessage>& sharedMessages() const { return sharedMessages_; }
    const std::vector<std::string>& toasts() const { return toasts_; }

private:
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    engine::WallClock::TimePoint now_;
    std::chrono::seconds utcOffset_;
    std::vector<std::string> openedUrls_;
    NotificationRecord notifications_;
    std::vector<engine::ShareMessage> sharedMessages_;
    std::vector<std::string> toasts_;
    std::unique_ptr<engine::Engine> engine_;
};

// A fresh, empty temporary directory (removed by the caller).
std::filesystem::path MakeTempDir(std::string_view prefix = "rampline-test");

}  // namespace harness
