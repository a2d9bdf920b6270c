#include "scenes/GameplayLayouts.h"

#include "engine/scene3d/MeshRenderer.h"
#include "gameplay/BaseTrigger.h"
#include "gameplay/CameraZoomTriger.h"
#include "gameplay/LevelData.h"
#include "gameplay/ObjectTrigger.h"
#include "gameplay/SpawnpointContainer.h"
#include "physics/CapsuleCollider.h"
#include "scenes/CrowdFigures.h"
#include "scenes/CrowdStroll.h"
#include "vehicle/DrivingLine.h"

namespace game::scenes {
namespace {

using engine::GameObject;

constexpr float kStartOnRoad = 1.5f;  // metres

void Trigger(GameObject* object, ThemeType kind) {
    if (object) object->AddComponent<BaseTrigger>().themetype = kind;
}

void CameraTrigger(GameObject* object, TriggerType kind) {
    if (object) object->AddComponent<CameraZoomTriger>().triggertype = kind;
}

void AttachProps(const layout::BuiltLayout& built) {
    for (const layout::BuiltProp& prop : built.props) {
        prop.object->AddComponent<ObjectTrigger>().scoreForThisObj = prop.points;
    }
}

// The layout's stand-in body is swapped for a townsperson who strolls its walk and can be run
// into: a small solid body inside the trigger box, so the trigger is met first.
void AttachCharacters(const layout::BuiltLayout& built) {
    int variant = 0;
    for (const layout::BuiltCharacter& character : built.characters) {
        GameObject& object = *character.object;
        for (engine::Transform* child : object.transform().children()) {
            if (child->gameObject().GetComponent<engine::MeshRenderer>()) child->gameObject().SetActive(false);
        }
        BuildTownsperson(object, variant++);
        auto& body = object.AddComponent<physics::CapsuleCollider>(0.3f, 1.8f);
        body.SetCenter({0, 0.9f, 0});
        auto& trigger = object.AddComponent<ObjectTrigger>();
        trigger.scoreForThisObj = character.points;
        trigger.isCharacter = true;
        trigger.characterCollider = &body;
        if (!character.walkPath.empty()) {
            auto& stroll = object.AddComponent<CrowdStroll>();
            stroll.from = object.transform().position();
            stroll.to = character.walkPath.back();
            trigger.navigationAgent = &stroll;
        }
    }
}

}  // namespace

void AttachLevelGameplay(const layout::BuiltLayout& built) {
    // A layout's start line lies on the very first metre of its road, where a vehicle resting
    // on it hangs its rear wheel over the road's end and cannot climb back on: the start (and
    // first respawn point) moves up the road far enough to carry the whole vehicle.
    if (built.start) {
        engine::Transform& start = built.start->transform();
        start.SetPosition(start.position() + start.forward() * kStartOnRoad);
    }
    auto& data = built.root->AddComponent<LevelData>();
    data.levelTime = built.levelTime;
    data.levelStartTrigger = built.start;
    for (GameObject* checkpoint : built.checkpoints) data.checkpoints.emplace_back(checkpoint);
    for (GameObject* confetti : built.confetti) data.confettiParticles.emplace_back(confetti);
    // The reference driver's way through the level, found while the level is the active one.
    auto& line = built.root->AddComponent<vehicle::DrivingLine>();
    line.points = built.drivingLine.points;
    line.speeds = built.drivingLine.speeds;
    line.loop = built.drivingLine.loop;

    Trigger(built.start, ThemeType::levelStartTrigger);
    for (GameObject* checkpoint : built.checkpoints) Trigger(checkpoint, ThemeType::levelCheckpointTrigger);
    Trigger(built.finish, ThemeType::levelComplete);
    for (GameObject* zone : built.failZones) Trigger(zone, ThemeType::levelFail);
    CameraTrigger(built.startingCamera, TriggerType::startingTrigger);
    for (GameObject* entry : built.rampEntries) CameraTrigger(entry, TriggerType::rampEntryTrigger);
    for (GameObject* exit : built.rampExits) CameraTrigger(exit, TriggerType::rampExitTrigger);
    AttachProps(built);
    AttachCharacters(built);
}

void AttachThemeGameplay(const layout::BuiltLayout& built, layout::Theme theme) {
    auto& container = built.root->AddComponent<SpawnpointContainer>();
    for (GameObject* point : built.spawnPoints) container.spawnPoints.emplace_back(point);
    container.cityObj = built.city;
    container.entryPoint = built.themeEntry;
    for (GameObject* checkpoint : built.freeRoamCheckpoints) {
        container.freeRoamCheckpoints.emplace_back(checkpoint);
        Trigger(checkpoint, ThemeType::freeRoamCheckpointTrigger);
    }

    Trigger(built.themeEntry, static_cast<ThemeType>(static_cast<int>(theme)));
    for (GameObject* trigger : built.enableCityTriggers) CameraTrigger(trigger, TriggerType::enableCityTrigger);
    AttachProps(built);
    AttachCharacters(built);
}

}  // namespace game::scenes
