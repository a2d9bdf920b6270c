/*
 * Advances a level layout along its checkpoint list, with checkpointCount as the shared cursor: it
 * tells how many gates are behind the player and is also the index of the gate ahead. Start opens
 * the first gate, then SetNextCheckpoint closes the one at the cursor and hands the following one
 * to MakeNext.
 */
#include "gameplay/LevelData.h"

#include "engine/scene3d/MeshRenderer.h"
#include "physics/BoxCollider.h"

namespace game {

const engine::MethodTable& LevelData::Methods() const {
    static const engine::MethodTable table{{
        engine::Method("SetNextCheckpoint", &LevelData::SetNextCheckpoint),
        engine::Method("EnableConfettiParticles", &LevelData::EnableConfettiParticles),
    }};
    return table;
}

void SetGateLight(engine::GameObject& root, engine::Color color) {
    for (auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        if (renderer->gameObject().name() == "Light") renderer->color = color;
    }
}

void LevelData::Start() {
    if (checkpoints.size() >= 3 && checkpoints[0]) MakeNext(*checkpoints[0]);
}

void LevelData::MakeNext(engine::GameObject& checkpoint) {
    checkpoint.SetActive(true);
    SetGateLight(checkpoint, nextLightColor);
}

void LevelData::SetNextCheckpoint() {
    const int total = static_cast<int>(checkpoints.size());
    // Once the last gate is passed further calls do nothing, which keeps the index below in range:
    // with three checkpoints, counts 0, 1 and 2 go on and 3 returns here.
    if (checkpointCount >= total) return;
    engine::GameObject* passed = checkpoints[static_cast<std::size_t>(checkpointCount)].get();
    if (passed) {
        // The gate object itself stays active; only its box trigger goes off.
        if (auto* collider = passed->GetComponent<physics::BoxCollider>()) collider->SetEnabled(false);
        SetGateLight(*passed, passedLightColor);
    }
    checkpointCount += 1;
    currentCheckpoint = passed;
    if (checkpointCount < total) {
        if (engine::GameObject* next = checkpoints[static_cast<std::size_t>(checkpointCount)].get()) MakeNext(*next);
    }
}

void LevelData::EnableConfettiParticles() {
    for (const auto& confetti : confettiParticles) {
        if (confetti) confetti->SetActive(true);
    }
}

}  // namespace game
