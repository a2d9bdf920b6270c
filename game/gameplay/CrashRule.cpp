/*
 * Judges a landing by pitch and impact speed together, and a fall by time spent on the side.
 */
#include "gameplay/CrashRule.h"

#include <cmath>

namespace game {

bool CrashRule::IsCrashLanding(const Touchdown& touchdown) {
    const float pitch = std::fabs(touchdown.pitchDegrees);
    if (pitch >= kSteepLimit && touchdown.impactSpeed >= kSteepImpact) return true;
    return pitch >= kNoseTailLimit && touchdown.impactSpeed >= kHardImpact;
}

bool SideWatch::Step(float dt, float rollDegrees) {
    // With 0.02 s frames the third in a row reaches 0.06 and reports the fall.
    seconds_ = CrashRule::IsOnItsSide(rollDegrees) ? seconds_ + dt : 0;
    return seconds_ >= CrashRule::kSideSeconds;
}

}  // namespace game
