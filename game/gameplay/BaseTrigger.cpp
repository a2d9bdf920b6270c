/*
 * Turns the player's vehicle entering a trigger volume into a step of the run. OnTriggerEnter
 * drops other colliders and picks the rules by RunChoice::mode, then the trigger's kind picks the
 * action. Some outcomes act at once on the shared InGameManager; the mission card and the scene
 * changes are scheduled by name through Invoke, so the ride goes on for a few seconds first. The
 * manager and the other shared instances may be absent, and each use tests for that.
 */
#include "gameplay/BaseTrigger.h"

#include <cmath>

#include "gameplay/CameraFollow.h"
#include "gameplay/InGameManager.h"
#include "gameplay/LevelData.h"
#include "gameplay/PlayerTag.h"
#include "gameplay/RunTape.h"
#include "gameplay/RideFeedback.h"
#include "gameplay/SpawnpointContainer.h"
#include "gameplay/StartCountdown.h"
#include "physics/BoxCollider.h"
#include "progress/GameEnumsManager.h"
#include "progress/RunChoice.h"
#include "progress/SceneChange.h"
#include "progress/SceneNames.h"
#include "vehicle/DrivingCamera.h"

namespace game {
namespace {

// A number as the mission card writes it: "60", "90.5".
std::string NumberText(float value) {
    if (value == std::floor(value)) return std::to_string(static_cast<long long>(value));
    // std::to_string writes six decimals, so 90.5 arrives as "90.500000" and loses its trailing
    // zeros. Whole values have already returned above, without a decimal point.
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

}  // namespace

const engine::MethodTable& BaseTrigger::Methods() const {
    // The strings here are the ones handed to Invoke, so renaming a method means changing both
    // places.
    static const engine::MethodTable table{{
        engine::Method("ChangeCameraScript", &BaseTrigger::ChangeCameraScript),
        engine::Method("LevelComplete", &BaseTrigger::LevelComplete),
        engine::Method("LoadLevelFail", &BaseTrigger::LoadLevelFail),
    }};
    return table;
}

void BaseTrigger::OnTriggerEnter(physics::Collider& other) {
    if (!IsPlayer(other)) return;
    switch (RunChoice::mode) {
        case ModeType::freeRoam:
            EnterInFreeRoam();
            break;
        case ModeType::Levels:
        case ModeType::specialEvent:
        case ModeType::multiplayer:  // a ghost race rides the level by its rules
            EnterInLevels();
            break;
    }
}

void BaseTrigger::EnterInFreeRoam() {
    if (themetype == ThemeType::freeRoamCheckpointTrigger) {
        if (SpawnpointContainer::instance) SpawnpointContainer::instance->SetNextFreeRoamCheckpoint();
        return;
    }
    // The flag stays set until ChangeCameraScript runs, so leaving and re-entering the volume
    // within those 3 seconds doesn't queue a second card.
    if (missionPending_) return;
    missionPending_ = true;
    Invoke("ChangeCameraScript", 3);
}

void BaseTrigger::EnterInLevels() {
    InGameManager* manager = InGameManager::instance.get();
    switch (themetype) {
        case ThemeType::levelComplete:
            // The finish is marked on the tape and the scene change below is scheduled even
            // without a manager; only the celebration depends on one.
            if (RunTape::instance) RunTape::instance->MarkFinish();
            if (manager) {
                // The run is won: a timer running out during the celebration must not fail it.
                manager->isStartLevelTimer = false;
                RideFeedback::Play("finish");
                StartCountdown::RecordFinish();
                if (manager->myLevelData) manager->myLevelData->EnableConfettiParticles();
                WatchTheFinish(*manager);
            }
            // The two seconds leave time for the confetti and the held camera before LevelComplete
            // replaces the scene.
            Invoke("LevelComplete", 2);
            break;
        case ThemeType::levelFail:
            EnterFailZone(*this);
            break;
        case ThemeType::levelStartTrigger:
            if (manager && manager->topSet) manager->topSet->SetActive(false);
            break;
        case ThemeType::levelCheckpointTrigger:
            if (RunTape::instance) RunTape::instance->MarkCheckpoint();
            if (manager && manager->myLevelData) manager->myLevelData->SetNextCheckpoint();
            RideFeedback::Play("checkpoint");
            break;
        default:
            break;
    }
}

// Either camera may be missing. The follow camera holds its place but keeps turning towards the
// rider, while the driving camera is detached.
void BaseTrigger::WatchTheFinish(InGameManager& manager) {
    if (CameraFollow::instance) CameraFollow::instance->holdPosition = true;
    if (manager.drivingCamera) {
        if (auto* camera = manager.drivingCamera->GetComponent<vehicle::DrivingCamera>()) camera->Detach();
    }
}

// Static, so other components can share the rule. The delayed call runs on `scheduler`, which
// therefore needs a "LoadLevelFail" entry in its own method table, as BaseTrigger has.
void BaseTrigger::EnterFailZone(engine::Component& scheduler) {
    InGameManager* manager = InGameManager::instance.get();
    const int level = GameEnumsManager::currentLevelNumber;
    if (level == 1 || level == 2) {
        if (manager && manager->drivingCamera) {
            if (auto* camera = manager->drivingCamera->GetComponent<vehicle::DrivingCamera>()) camera->Detach();
        }
        scheduler.Invoke("LoadLevelFail", 2);
        return;
    }
    // One fall is one failure, however many fail volumes it passes through.
    if (manager && !manager->isPreLf) manager->EnablePrelevelFail();
}

void BaseTrigger::ChangeCameraScript() {
    // Cleared before the manager test, so an entry that found no manager doesn't block later ones.
    missionPending_ = false;
    InGameManager* manager = InGameManager::instance.get();
    if (!manager) return;
    if (manager->missionPage) manager->missionPage->SetActive(true);
    // With its box collider off the volume no longer reacts, which is what makes the mission card
    // appear once.
    if (auto* collider = GetComponent<physics::BoxCollider>()) collider->SetEnabled(false);
    if (manager->missionSecondsTxt) manager->missionSecondsTxt->text = NumberText(manager->seconds);
    if (manager->missionRewardsTxt) manager->missionRewardsTxt->text = std::to_string(manager->reachTargetScore);
    manager->SetSmoothFollowCamera();
    // The four theme kinds each have their own spawn point; for other kinds the player stays where
    // it is.
    switch (themetype) {
        case ThemeType::City1:
            manager->SetPlayerToCity1SpawnPoint();
            break;
        case ThemeType::City2:
            manager->SetPlayerToCity2SpawnPoint();
            break;
        case ThemeType::Snow:
            manager->SetPlayerToSnowSpawnpoint();
            break;
        case ThemeType::Desert:
            manager->SetPlayerToDesertSpawnPoint();
            break;
        default:
            break;
    }
}

void BaseTrigger::LevelComplete() { SceneChange::Load(scenes::kLevelComplete); }

void BaseTrigger::LoadLevelFail() { SceneChange::Load(scenes::kLevelFail); }

}  // namespace game
