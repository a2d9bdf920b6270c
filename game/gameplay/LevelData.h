// A level layout's own data: its time limit, its checkpoints in driving order and how far the
// player has come through them, its start point and its finish confetti.
//
// Only the next checkpoint is active: at the start the first one (when the layout has at least
// three), then each one passed switches its trigger off and activates the one after it. The
// next checkpoint's gate lights up: its "Light" child takes `nextLightColor`, a passed one
// `passedLightColor`.
#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace game {

class LevelData : public engine::Component {
public:
    float levelTime = 60;  // seconds
    std::vector<engine::Handle<engine::GameObject>> checkpoints;
    int checkpointCount = 0;  // checkpoints passed
    engine::Handle<engine::GameObject> currentCheckpoint;  // the respawn point once one is passed
    engine::Handle<engine::GameObject> levelStartTrigger;  // the respawn point before that
    std::vector<engine::Handle<engine::GameObject>> confettiParticles;

    engine::Color nextLightColor{0.2f, 1.0f, 0.35f};
    engine::Color passedLightColor{0.35f, 0.45f, 0.6f};

    void SetNextCheckpoint();
    void EnableConfettiParticles();

    const engine::MethodTable& Methods() const override;

protected:
    void Start() override;

private:
    void MakeNext(engine::GameObject& checkpoint);
};

// Sets the colour of the "Light" objects under `root` (the gate's lamp).
void SetGateLight(engine::GameObject& root, engine::Color color);

}  // namespace game
