/*
 * Turns the plain objects of a finished layout into playable ones by adding trigger, scoring,
 * camera and walking components. A level and a theme have separate entry functions, each putting
 * its own data component on the layout's root and marking its triggers. Both then finish through
 * the same two helpers for props and characters. The one difference there is how characters walk:
 * over a navigation mesh in a theme, in a straight line in a level.
 */
#include "scenes/GameplayLayouts.h"

#include "engine/scene3d/Animator.h"
#include "engine/scene3d/MeshRenderer.h"
#include "gameplay/BaseTrigger.h"
#include "gameplay/CameraZoomTriger.h"
#include "gameplay/LevelData.h"
#include "gameplay/ObjectTrigger.h"
#include "gameplay/SpawnpointContainer.h"
#include "navigation/NavAgent.h"
#include "navigation/NavMeshSurface.h"
#include "physics/CapsuleCollider.h"
#include "art/CrowdFigures.h"
#include "art/CrowdStroll.h"
#include "art/FigureAnimations.h"
#include "vehicle/DrivingLine.h"

namespace game::scenes {

using namespace art;

namespace {

using engine::GameObject;

constexpr float kWalkerSpeed = 1.2f;  // metres per second, an easy stroll

// A null object is skipped, so a layout that lacks, say, a finish or an entry can be passed
// through without checks by the caller. CameraTrigger follows the same rule.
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

// The layout's stand-in body is swapped for a townsperson who walks its loop and can be run
// into: a small solid body inside the trigger box, so the trigger is met first. In a theme the
// walk goes over the theme's walking mesh, round what stands in the way; in a level, straight.
void AttachCharacters(const layout::BuiltLayout& built, bool onWalkingMesh) {
    // Counts up through the characters, so neighbours in the list get different variants and the
    // same layout gets the same people each time.
    int variant = 0;
    for (const layout::BuiltCharacter& character : built.characters) {
        GameObject& object = *character.object;
        for (engine::Transform* child : object.transform().children()) {
            if (child->gameObject().GetComponent<engine::MeshRenderer>()) child->gameObject().SetActive(false);
        }
        GameObject& figure = BuildTownsperson(object, variant++);
        auto& body = object.AddComponent<physics::CapsuleCollider>(0.3f, 1.8f);
        // Half the capsule's height of 1.8, so its lower end rests at the object's origin, at the
        // feet.
        body.SetCenter({0, 0.9f, 0});
        auto& trigger = object.AddComponent<ObjectTrigger>();
        trigger.scoreForThisObj = character.points;
        trigger.isCharacter = true;
        trigger.characterCollider = &body;
        // Without a path the character stays where it is. It can still be run into and scored, but
        // navigationAgent is not set.
        if (character.walkPath.empty()) continue;
        const engine::Vec3 home = object.transform().position();
        if (onWalkingMesh) {
            auto& agent = object.AddComponent<navigation::NavAgent>();
            // The starting place goes in front of the path, so a path of A and B becomes a patrol
            // of home, A, B.
            agent.patrol.push_back(home);
            agent.patrol.insert(agent.patrol.end(), character.walkPath.begin(), character.walkPath.end());
            agent.speed = kWalkerSpeed;
            if (auto* animator = figure.GetComponentInChildren<engine::Animator>(true)) {
                // Tells the animator the walking speed so that the figure's legs move to match; a
                // figure without an animator is left as it is.
                animator->SetFloat(kSpeedParameter, kWalkerSpeed);
            }
            trigger.navigationAgent = &agent;
        } else {
            auto& stroll = object.AddComponent<CrowdStroll>();
            stroll.from = home;
            // A stroll has only two ends, so the points in between are ignored: a path of A, B, C
            // is walked between home and C.
            stroll.to = character.walkPath.back();
            stroll.speed = kWalkerSpeed;
            trigger.navigationAgent = &stroll;
        }
    }
}

}  // namespace

void AttachLevelGameplay(const layout::BuiltLayout& built) {
    auto& data = built.root->AddComponent<LevelData>();
    data.levelTime = built.levelTime;
    data.levelStartTrigger = built.start;
    // The checkpoints keep the layout's order in LevelData.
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
    // No walking mesh is added to a level's root, hence false: its characters use CrowdStroll.
    AttachCharacters(built, false);
}

void AttachThemeGameplay(const layout::BuiltLayout& built, layout::Theme theme) {
    auto& container = built.root->AddComponent<SpawnpointContainer>();
    for (GameObject* point : built.spawnPoints) container.spawnPoints.emplace_back(point);
    container.cityObj = built.city;
    container.entryPoint = built.themeEntry;
    for (GameObject* checkpoint : built.freeRoamCheckpoints) {
        // Each checkpoint is both listed in the container and made a trigger; the list alone would
        // not notice a rider passing.
        container.freeRoamCheckpoints.emplace_back(checkpoint);
        Trigger(checkpoint, ThemeType::freeRoamCheckpointTrigger);
    }

    // The theme's number is taken over unchanged as a ThemeType, so the themes must have the same
    // values in both enums. Reordering either one would make the entry announce the wrong theme.
    Trigger(built.themeEntry, static_cast<ThemeType>(static_cast<int>(theme)));
    for (GameObject* trigger : built.enableCityTriggers) CameraTrigger(trigger, TriggerType::enableCityTrigger);
    // Provides the walking mesh for the agents that AttachCharacters adds below, where it is
    // called with true.
    built.root->AddComponent<navigation::NavMeshSurface>();
    // A loop through the theme's streets for the reference driver, found while the theme is
    // the active one.
    auto& line = built.root->AddComponent<vehicle::DrivingLine>();
    line.points = built.drivingLine.points;
    line.speeds = built.drivingLine.speeds;
    line.loop = built.drivingLine.loop;
    AttachProps(built);
    AttachCharacters(built, true);
}

}  // namespace game::scenes
