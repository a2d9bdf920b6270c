/*
 * The limit is inclusive, and Step keeps returning true while airborne or off road until the road
 * or Reset clears the total.
 */
#include "gameplay/OffRoadTimer.h"

namespace game {

bool OffRoadTimer::Step(float dt, Surface surface) {
    switch (surface) {
        case Surface::Road: seconds_ = 0; break;
        case Surface::OffRoad: seconds_ += dt; break;
        case Surface::Air: break;
    }
    return seconds_ >= kLimit;
}

}  // namespace game
