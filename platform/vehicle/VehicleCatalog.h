// The fifteen vehicles of the game, read from vehicles/vehicle_NN.xml under the assets root the first time each is
// asked for and kept. Problems are logged once per file as errors naming the file and the
// field; a file that cannot be read at all gives the default vehicle.
#pragma once

#include <filesystem>

#include "vehicle/VehicleDefinition.h"

namespace vehicle {

class VehicleCatalog {
public:
    static constexpr int kCount = 15;

    // Where the files are: the vehicles folder of the assets root (engine::AssetsRoot).
    static std::filesystem::path Directory();

    // An index outside 0..kCount-1 logs an error and gives the default vehicle.
    static const VehicleDefinition& Get(int index);
    static std::filesystem::path FileFor(int index);  // vehicle_00.xml ... vehicle_14.xml
};

// Reads one file, logging every problem as an error.
VehicleDefinition LoadVehicleDefinition(const std::filesystem::path& file);

}  // namespace vehicle
