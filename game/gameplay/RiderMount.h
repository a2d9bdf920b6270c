// Seats the gameplay scene's rider models on the player's vehicle: the vehicle is picked when
// the run starts, so the riders wait beside the scene until a "Player" with a "RiderSeat" is
// active, then ride on its seat from there on.
#pragma once

#include "engine/Component.h"

namespace game {

class RiderMount : public engine::Component {
protected:
    void LateUpdate() override;

private:
    bool mounted_ = false;
};

}  // namespace game
