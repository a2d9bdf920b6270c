// The run's speedometer: the player's vehicle's speed in whole km/h on its text, rewritten
// only when the number changes.
#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Graphic.h"

namespace game {

class Speedometer : public engine::Component {
public:
    engine::Handle<engine::Text> value;

    // "0" .. whole km/h of a speed in m/s, either way along the road.
    static std::string Reading(float metresPerSecond);

protected:
    void Update() override;

private:
    int shown_ = -1;
};

}  // namespace game
