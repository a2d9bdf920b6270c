// A trigger volume that steers the gameplay cameras as the player's vehicle passes: the start
// of a level hands over to the follow camera, a ramp's entry and exit change its framing, and a
// free-roam trigger shows the theme's hidden city part.
#pragma once

#include "engine/Component.h"

namespace game {

// Stored in scene data and compared by number: never renumber.
enum class TriggerType { startingTrigger = 0, rampEntryTrigger = 1, rampExitTrigger = 2, enableCityTrigger = 3 };

class CameraZoomTriger : public engine::Component {
public:
    TriggerType triggertype = TriggerType::startingTrigger;

    void OnTriggerEnter(physics::Collider& other) override;
};

}  // namespace game
