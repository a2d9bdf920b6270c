// A free-roam theme's spawn points (where the vehicle is put when it enters the theme), its
// hidden city part shown on demand, and its free-roam checkpoints in driving order. Only the
// next free-roam checkpoint is active; the last one passed is where a reset puts the vehicle.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace game {

class SpawnpointContainer : public engine::Component {
public:
    // The active theme's container: only the active theme is ever woken.
    static inline engine::Handle<SpawnpointContainer> instance;

    std::vector<engine::Handle<engine::GameObject>> spawnPoints;
    engine::Handle<engine::GameObject> entryPoint;  // where a free-roam run begins, on the theme's entry
    engine::Handle<engine::GameObject> cityObj;
    std::vector<engine::Handle<engine::GameObject>> freeRoamCheckpoints;
    int freeCheckpointCount = 0;
    engine::Handle<engine::GameObject> currentFreeRoamCheckpoint;

    void EnableCity();
    void SetNextFreeRoamCheckpoint();

    const engine::MethodTable& Methods() const override;

protected:
    void Awake() override;
};

}  // namespace game
