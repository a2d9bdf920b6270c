// What an engine starts with: the application's identity and data directory, its device
// services, the random seed and whether preferences live on disk.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/Application.h"
#include "engine/audio/AudioBackend.h"

namespace engine {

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

}  // namespace engine
