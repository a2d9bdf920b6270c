// When a ride ends in a crash: a bike lying on its side (rolled past kSideLimit for
// kSideSeconds, on the ground or off it), or a hard landing taken nose or tail first (the
// chassis pitched against the surface it meets by kNoseTailLimit or more while hitting it at
// kHardImpact or faster; an almost vertical one, past kSteepLimit, at kSteepImpact). A flat
// landing is never a crash however hard it is: the suspension takes it.
#pragma once

namespace game {

struct Touchdown {
    float pitchDegrees = 0;  // the chassis against the surface it lands on, nose up positive
    float impactSpeed = 0;   // m/s into the surface just before the wheels met it
};

class CrashRule {
public:
    static constexpr float kSideLimit = 60;      // degrees of roll from upright
    // Held that long (a one-frame glitch is not a fall). Short, as the bike's balance rights it
    // within a few tenths of a second: a bike past the limit for a few frames is going down.
    static constexpr float kSideSeconds = 0.05f;
    // Wide enough that holding the brake down onto a landing ramp is no crash, while onto
    // flat ground after a long drop it is.
    static constexpr float kNoseTailLimit = 45;  // degrees
    static constexpr float kHardImpact = 6;      // m/s
    static constexpr float kSteepLimit = 70;     // degrees
    static constexpr float kSteepImpact = 3;     // m/s
    static constexpr float kHardLanding = 5;     // m/s: dust and a heavy thud, crash or not

    static bool IsCrashLanding(const Touchdown& touchdown);
    static bool IsOnItsSide(float rollDegrees) { return rollDegrees >= kSideLimit || rollDegrees <= -kSideLimit; }
};

// Counts how long the bike has been rolled past the side limit; a frame upright starts again.
class SideWatch {
public:
    // True once the roll has stayed past the limit for kSideSeconds.
    bool Step(float dt, float rollDegrees);
    void Reset() { seconds_ = 0; }

private:
    float seconds_ = 0;
};

}  // namespace game
