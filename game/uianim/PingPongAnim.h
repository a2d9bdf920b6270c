// Makes an element pulse in size, there and back endlessly, for as long as it is shown: from
// each enable (after `delay`) its scale swings between where it was and ScaleVal in x and y.
#pragma once

#include "engine/Component.h"

namespace game {

class PingPongAnim : public engine::Component {
public:
    float AnimSpeed = 0;    // scale units per second; the scene sets it above 0 (0 never moves)
    float ScaleVal = 1.1f;  // x and y scale at the far end of the pulse
    float delay = 0;        // seconds from the enable to the first pulse

    void TweenButton();

    const engine::MethodTable& Methods() const override;

protected:
    void OnEnable() override;
};

}  // namespace game
