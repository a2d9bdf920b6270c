// libFuzzer entry for the vehicle definition reader (built with clang only):
//   vehicle_definition_fuzz assets/vehicles
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "vehicle/VehicleDefinition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    vehicle::DefinitionResult result = vehicle::ParseVehicleDefinition(text, "fuzz.xml");
    const vehicle::VehicleDefinition& d = result.definition;
    // What the dynamics relies on, whatever the file said.
    if (!(d.mass >= 20 && d.mass <= 5000) || !(d.wheels == 2 || d.wheels == 4) || (d.wheels == 4 && d.track < 0.4f) ||
        !std::isfinite(d.topSpeed) || !(d.suspensionTravel >= 0.05f)) {
        std::abort();
    }
    return 0;
}
