// The rider who walks the garage yard, on a ThirdPersonCharacter: it shows the model of the
// rider chosen on the rider page, drives that model's animator from its walk (idle, walk,
// run), and picks the bike whose volume it walks into: a volume named "CarCollider_" and the
// bike's number (1 to the number of vehicles) selects vehicle number minus 1 in the walk-around garage, and leaving
// the volume last entered hides the garage's buttons.
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/scene3d/Animator.h"

namespace game {

class WalkingRider : public engine::Component {
public:
    static inline engine::Handle<WalkingRider> instance;

    std::vector<engine::Handle<engine::GameObject>> superheroModels;  // by rider index
    // The animator of each model, by rider index: what drives the figure shown.
    std::vector<engine::Handle<engine::Animator>> superheroAvatar;
    engine::Handle<engine::Animator> myAnimator;
    engine::Handle<engine::GameObject> CarTriggerObj;  // the last volume entered
    // How the figures' animators are told what to play (the shared figure clips' table).
    std::string animParameter = "anim";
    int idleAnim = 0;
    int walkAnim = 1;
    std::string speedParameter = "speed";  // metres per second; the walk blends into a run

    // The bike number (1 to VehicleCatalog::kCount) a volume's name stands for, or 0.
    static int BikeNumber(const std::string& volumeName);

    void OnTriggerEnter(physics::Collider& other) override;
    void OnTriggerExit(physics::Collider& other) override;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace game
