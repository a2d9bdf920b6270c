// What both gameplay scenes share around their layouts: the sun, the fifteen player vehicles
// (inactive; the run activates the chosen one), the rider models that ride on it, the shadow
// under it, and the two gameplay cameras.
#pragma once

#include <vector>

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace game::scenes {

// Below this height a falling vehicle is stopped and the run answers it as a fall.
inline constexpr float kGameplayKillHeight = -40;

struct GameplayCameras {
    engine::GameObject* follow = nullptr;   // the game's own follow camera, inactive
    engine::GameObject* driving = nullptr;  // the vehicle package's driving camera, inactive
};

void BuildSun(engine::Scene& scene);
// Every vehicle of the catalog on the start pose, inactive, in index order.
std::vector<engine::GameObject*> BuildPlayerVehicles(engine::Scene& scene);
void BuildRiders(engine::Scene& scene);
void BuildShadow(engine::Scene& scene);
GameplayCameras BuildGameplayCameras(engine::Scene& scene);

}  // namespace game::scenes
