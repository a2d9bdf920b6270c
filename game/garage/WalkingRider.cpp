/*
 * Links the rider's movement in the yard to the figure's animation and to the garage's selection.
 * Awake picks the model and its animator, which Update then feeds every frame. The trigger
 * callbacks write UpgradeManagerold's static carIndex and ask its Instance, if there is one, to
 * show or hide the details.
 */
#include "garage/WalkingRider.h"

#include <algorithm>
#include <string>

#include "character/ThirdPersonCharacter.h"
#include "engine/Log.h"
#include "garage/CharacterManager.h"
#include "garage/UpgradeManagerold.h"
#include "physics/Collider.h"
#include "vehicle/VehicleCatalog.h"

namespace game {

// Compares whole names, so "CarCollider_12" gives 12 and not 1, while "CarCollider_07" gives 0.
int WalkingRider::BikeNumber(const std::string& volumeName) {
    for (int n = 1; n <= vehicle::VehicleCatalog::kCount; ++n) {
        if (volumeName == "CarCollider_" + std::to_string(n)) return n;
    }
    return 0;
}

void WalkingRider::Awake() {
    instance = this;
    const int count = static_cast<int>(superheroModels.size());
    if (count == 0) return;
    // An index beyond the models falls back to the last one: 7 with five models gives 4.
    const int index = std::clamp(CharacterManager::characterIndex, 0, count - 1);
    if (engine::GameObject* model = superheroModels[static_cast<std::size_t>(index)].get()) model->SetActive(true);
    if (static_cast<std::size_t>(index) < superheroAvatar.size()) myAnimator = superheroAvatar[static_cast<std::size_t>(index)];
}

void WalkingRider::Update() {
    engine::Animator* animator = myAnimator.get();
    auto* walker = gameObject().GetComponent<character::ThirdPersonCharacter>();
    if (!animator || !walker) return;
    const float speed = walker->forwardSpeed();
    const bool moving = speed > 0.2f;
    // A speed of exactly 0.2 or less, negative included, plays idle; the speed itself is passed on
    // either way.
    animator->SetInteger(animParameter, moving ? walkAnim : idleAnim);
    animator->SetFloat(speedParameter, speed);
}

void WalkingRider::OnTriggerEnter(physics::Collider& other) {
    CarTriggerObj = &other.gameObject();
    engine::Log::Info("Collided with::", other.gameObject().name());
    const int number = BikeNumber(other.gameObject().name());
    if (number == 0) return;
    UpgradeManagerold::carIndex = number - 1;
    engine::Log::Info("carindex is::", UpgradeManagerold::carIndex);
    // CheckCarDetails takes no index, so carIndex has to be set before it is called.
    if (UpgradeManagerold* garage = UpgradeManagerold::Instance.get()) garage->CheckCarDetails();
}

void WalkingRider::OnTriggerExit(physics::Collider& other) {
    // Only leaving the volume last entered hides the buttons: stepping from one bike's volume
    // into the next one's reports the way out of the first after the way into the second.
    if (CarTriggerObj.get() != &other.gameObject()) return;
    if (UpgradeManagerold* garage = UpgradeManagerold::Instance.get()) garage->DisableAllButtons();
}

}  // namespace game
