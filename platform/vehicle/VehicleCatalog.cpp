/*
 * Turns a vehicle index into a definition, reading and parsing its XML file on first request and
 * serving later requests from a process-wide cache. Get checks the index, State drops entries read
 * from another directory, and LoadVehicleDefinition fills an empty slot.
 */
#include "vehicle/VehicleCatalog.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/AssetsRoot.h"
#include "engine/Log.h"

namespace vehicle {
namespace {

struct CatalogState {
    std::filesystem::path directory;  // where `loaded` was read from
    // A null entry has not been read yet; a failed read still fills its slot, so it is not retried
    // or logged again.
    std::array<std::unique_ptr<VehicleDefinition>, VehicleCatalog::kCount> loaded;
};

// The files read so far, forgotten when the assets root has moved since.
CatalogState& State() {
    static CatalogState state;
    std::filesystem::path directory = VehicleCatalog::Directory();
    if (directory != state.directory) {
        state.directory = std::move(directory);
        // Destroys the definitions, so references Get returned earlier dangle once the directory
        // changes.
        for (auto& entry : state.loaded) entry.reset();
    }
    return state;
}

}  // namespace

VehicleDefinition LoadVehicleDefinition(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error(file.string(), ": cannot be opened; the default vehicle is used");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    DefinitionResult result = ParseVehicleDefinition(text.str(), file.string());
    // Errors don't stop the load: the definition comes back with defaults in the faulty fields.
    for (const std::string& error : result.errors) engine::Log::Error(error);
    return result.definition;
}

std::filesystem::path VehicleCatalog::Directory() { return engine::AssetPath("vehicles"); }

std::filesystem::path VehicleCatalog::FileFor(int index) {
    char name[32];
    // Pads to two digits: index 7 gives vehicle_07.xml.
    std::snprintf(name, sizeof name, "vehicle_%02d.xml", index);
    return Directory() / name;
}

const VehicleDefinition& VehicleCatalog::Get(int index) {
    // Static, so the returned reference outlives the call and cache resets.
    static const VehicleDefinition fallback;
    if (index < 0 || index >= kCount) {
        engine::Log::Error("vehicle ", index, " does not exist (0 to ", kCount - 1, "); the default vehicle is used");
        return fallback;
    }
    auto& entry = State().loaded[static_cast<std::size_t>(index)];
    if (!entry) entry = std::make_unique<VehicleDefinition>(LoadVehicleDefinition(FileFor(index)));
    return *entry;
}

}  // namespace vehicle
