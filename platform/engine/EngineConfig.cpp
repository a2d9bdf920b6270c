/*
 * Builds a configuration that skips the preferences file; a seed of 0 still means clock seeding.
 */
#include "engine/EngineConfig.h"

namespace engine {

EngineConfig EngineConfig::Ephemeral(std::uint32_t seed) {
    EngineConfig config;
    config.openPreferences = false;
    config.randomSeed = seed;
    config.app.dataDirectory = std::filesystem::temp_directory_path();
    return config;
}

}  // namespace engine
