/*
 * Maps the player's entry into the volume to one action chosen by `triggertype`, ignoring other
 * colliders. The manager and the follow camera are looked up on each entry, and an action whose
 * object is absent is skipped.
 */
#include "gameplay/CameraZoomTriger.h"

#include "engine/Log.h"
#include "gameplay/CameraFollow.h"
#include "gameplay/InGameManager.h"
#include "gameplay/PlayerTag.h"
#include "gameplay/SpawnpointContainer.h"

namespace game {

void CameraZoomTriger::OnTriggerEnter(physics::Collider& other) {
    if (!IsPlayer(other)) return;
    InGameManager* manager = InGameManager::instance.get();
    CameraFollow* follow = CameraFollow::instance.get();
    switch (triggertype) {
        case TriggerType::startingTrigger:
            if (manager) manager->SetCameraFollowCamera();
            break;
        case TriggerType::rampEntryTrigger:
            engine::Log::Error("ramp entryy trigger entered");
            if (follow) {
                follow->changeoffsetAtStartRampTrigger = true;
                follow->changeoffsetAtEndOfRampTrigger = false;
                follow->changeOffsetToCameraReadyToGo = false;
            }
            if (manager && manager->topSet) manager->topSet->SetActive(false);
            break;
        case TriggerType::rampExitTrigger:
            if (follow) {
                follow->changeoffsetAtEndOfRampTrigger = true;
                // CameraFollow tests the ramp start flag before the ramp end flag, so leaving it
                // set would keep the entry framing and the exit framing would not act.
                follow->changeoffsetAtStartRampTrigger = false;
            }
            if (manager && manager->freeRoamResetBtn) manager->freeRoamResetBtn->SetActive(false);
            break;
        case TriggerType::enableCityTrigger:
            if (manager && manager->spawnpointcontainer) manager->spawnpointcontainer->EnableCity();
            break;
    }
}

}  // namespace game
