/*
 * Publishes itself through instance and walks the free-roam checkpoints in list order, with
 * freeCheckpointCount as both tally and index of the current one.
 */
#include "gameplay/SpawnpointContainer.h"

namespace game {

const engine::MethodTable& SpawnpointContainer::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("EnableCity", &SpawnpointContainer::EnableCity),
        engine::Method("SetNextFreeRoamCheckpoint", &SpawnpointContainer::SetNextFreeRoamCheckpoint),
    }};
    return table;
}

void SpawnpointContainer::Awake() { instance = this; }

void SpawnpointContainer::EnableCity() {
    if (cityObj) cityObj->SetActive(true);
}

void SpawnpointContainer::SetNextFreeRoamCheckpoint() {
    const int total = static_cast<int>(freeRoamCheckpoints.size());
    // An empty or finished list leaves everything unchanged.
    if (freeCheckpointCount >= total) return;
    engine::GameObject* passed = freeRoamCheckpoints[static_cast<std::size_t>(freeCheckpointCount)].get();
    if (passed) passed->SetActive(false);
    freeCheckpointCount += 1;
    // The remembered checkpoint is already inactive by now; an empty slot is stored as null and
    // still advances the count.
    currentFreeRoamCheckpoint = passed;
    if (freeCheckpointCount < total) {
        if (auto& next = freeRoamCheckpoints[static_cast<std::size_t>(freeCheckpointCount)]) next->SetActive(true);
    }
}

}  // namespace game
