/*
 * Reads the vehicle's speed each frame and leaves the text alone until the rounded number differs
 * from the last one written.
 */
#include "gameplay/Speedometer.h"

#include <cmath>

#include "engine/GameObject.h"
#include "gameplay/InGameManager.h"
#include "vehicle/VehicleController.h"

namespace game {

std::string Speedometer::Reading(float metresPerSecond) {
    // Rounding NaN or infinity to an integer has no defined result. A speed of -12.5 m/s reads
    // "45".
    if (!std::isfinite(metresPerSecond)) return "0";
    return std::to_string(std::lround(std::fabs(metresPerSecond) * 3.6f));
}

void Speedometer::Update() {
    const InGameManager* manager = InGameManager::instance.get();
    if (!value || !manager || !manager->myPlayerCar) return;
    const auto* controller = manager->myPlayerCar->GetComponent<vehicle::VehicleController>();
    if (!controller) return;
    const std::string reading = Reading(controller->speed());
    const int number = std::stoi(reading);
    // shown_ starts at -1, which no reading can equal, so even a first "0" is written.
    if (number == shown_) return;
    shown_ = number;
    value->text = reading;
}

}  // namespace game
