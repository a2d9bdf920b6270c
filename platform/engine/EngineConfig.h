// What an engine starts with: the application's identity and data directory, its device
// services, the random seed and whether preferences live on disk.
#pragma once

#include <cstdint>

#include "engine/Application.h"
#include "engine/DeviceServices.h"

namespace engine {

struct EngineConfig {
    AppInfo app;                   // package id, product name, data directory, reachability
    DeviceServices devices;        // links, sound, the clock; empty members get the defaults
    std::uint32_t randomSeed = 0;  // 0: seeded from the clock
    bool openPreferences = true;   // false: an in-memory store

    // An engine that keeps nothing on disk (in-memory preferences, the temporary directory as
    // its data directory) with a fixed seed: for tools, benchmarks and tests.
    static EngineConfig Ephemeral(std::uint32_t seed = 1);
};

}  // namespace engine
