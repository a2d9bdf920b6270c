// A trigger volume of a level layout or free-roam theme; its kind decides what the player's
// vehicle entering it does: finish, fail zone, start line, checkpoint, free-roam checkpoint,
// or the entry of one of the four free-roam themes (the mission card, 3 s after entry, once).
#pragma once

#include "engine/Component.h"

namespace game {

class InGameManager;

// Stored in scene data and compared by number: never renumber.
enum class ThemeType {
    City1 = 0,
    City2 = 1,
    Snow = 2,
    Desert = 3,
    levelComplete = 4,
    levelFail = 5,
    levelStartTrigger = 6,
    levelCheckpointTrigger = 7,
    freeRoamCheckpointTrigger = 8,
};

class BaseTrigger : public engine::Component {
public:
    ThemeType themetype = ThemeType::levelFail;

    void ChangeCameraScript();
    void LevelComplete();
    void LoadLevelFail();

    // The level modes' answer to a fall: the camera lets the vehicle go and the run fails 2 s
    // later on levels 1 and 2; later levels open the pre-level-fail offer at once.
    static void EnterFailZone(engine::Component& scheduler);

    void OnTriggerEnter(physics::Collider& other) override;

    const engine::MethodTable& Methods() const override;

private:
    // The cameras stop at the finish and watch the rider ride on through the confetti.
    static void WatchTheFinish(InGameManager& manager);
    void EnterInFreeRoam();
    void EnterInLevels();

    bool missionPending_ = false;  // an entry waits for its mission card: a second one adds none
};

}  // namespace game
