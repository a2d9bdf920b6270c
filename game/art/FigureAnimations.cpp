/*
 * Describes the figure clips as data and wires them to an Animator. A clip lists limbs by joint
 * name, each with resting angles, a swing about them and a phase within the cycle, so the names
 * must match the joints that BuildBody and the rider costumes create. AddFigureAnimator registers
 * the clips, lays a walk-to-run blend over two of them, ties the FigureAnim numbers to states, and
 * finally selects one and poses the figure.
 */
#include "art/FigureAnimations.h"

#include <utility>

#include "art/FigureBody.h"

namespace game::art {

using engine::AnimationClip;
using engine::LimbMotion;

namespace {

// Signs, for a figure facing +z: a hanging arm or leg swings forward with a negative x angle;
// the torso and head lean forward with a positive one; an arm lifts out sideways with a
// negative z angle on the left and a positive one on the right; a knee bends with a positive x.

AnimationClip Idle() {
    // The arms have mirrored z angles and swings, so both ease outwards together. The head turns
    // at half rate, taking two sways of the torso for one look from side to side.
    return {"idle", 0.4f,
            {
                {.limb = "Torso", .swing = {1.5f, 0, 0}},
                {.limb = "Head", .swing = {0, 5, 0}, .rate = 0.5f},
                {.limb = "ArmL", .angles = {0, 0, -7}, .swing = {0, 0, -2}},
                {.limb = "ArmR", .angles = {0, 0, 7}, .swing = {0, 0, 2}},
                {.limb = "ForearmL", .angles = {-10, 0, 0}},
                {.limb = "ForearmR", .angles = {-10, 0, 0}},
                {.limb = "Cape", .angles = {6, 0, 0}, .swing = {3, 0, 0}},
            }};
}

// Opposite limbs move together: the left leg and right arm have phase 0, the right leg and left
// arm 0.5. Each shin is 0.75 of a cycle from its own leg; for the right one 0.5 + 0.75 = 1.25,
// which is 0.25. A shin's resting bend equals its swing, so the knee goes from 18 - 18 = 0 to 36
// degrees and does not bend backwards. The hips bob at double rate, once per step.
AnimationClip Walk() {
    return {"walk", 0.9f,
            {
                {.limb = "Hips", .bob = {0, 0.025f, 0}, .rate = 2, .bounce = true},
                {.limb = "Torso", .angles = {3, 0, 0}, .swing = {0, 5, 0}},
                {.limb = "LegL", .swing = {-25, 0, 0}},
                {.limb = "LegR", .swing = {-25, 0, 0}, .phase = 0.5f},
                {.limb = "ShinL", .angles = {18, 0, 0}, .swing = {18, 0, 0}, .phase = 0.75f},
                {.limb = "ShinR", .angles = {18, 0, 0}, .swing = {18, 0, 0}, .phase = 0.25f},
                {.limb = "ArmL", .angles = {0, 0, -5}, .swing = {-22, 0, 0}, .phase = 0.5f},
                {.limb = "ArmR", .angles = {0, 0, 5}, .swing = {-22, 0, 0}},
                {.limb = "ForearmL", .angles = {-18, 0, 0}},
                {.limb = "ForearmR", .angles = {-18, 0, 0}},
                {.limb = "Cape", .angles = {14, 0, 0}, .swing = {5, 0, 0}, .rate = 2},
            }};
}

// Keeps the leg, shin and arm phases of Walk, because the "move" state blends the two clips and
// limbs out of step would pull against each other. The knees go from 50 - 40 = 10 to 90 degrees,
// and the head tilts back 10 against the torso's 14, so the face stays nearly level.
AnimationClip Run() {
    return {"run", 1.4f,
            {
                {.limb = "Hips", .bob = {0, 0.06f, 0}, .rate = 2, .bounce = true},
                {.limb = "Torso", .angles = {14, 0, 0}, .swing = {0, 8, 0}},
                {.limb = "Head", .angles = {-10, 0, 0}},
                {.limb = "LegL", .angles = {-10, 0, 0}, .swing = {-45, 0, 0}},
                {.limb = "LegR", .angles = {-10, 0, 0}, .swing = {-45, 0, 0}, .phase = 0.5f},
                {.limb = "ShinL", .angles = {50, 0, 0}, .swing = {40, 0, 0}, .phase = 0.75f},
                {.limb = "ShinR", .angles = {50, 0, 0}, .swing = {40, 0, 0}, .phase = 0.25f},
                {.limb = "ArmL", .angles = {0, 0, -8}, .swing = {-45, 0, 0}, .phase = 0.5f},
                {.limb = "ArmR", .angles = {0, 0, 8}, .swing = {-45, 0, 0}},
                {.limb = "ForearmL", .angles = {-75, 0, 0}},
                {.limb = "ForearmR", .angles = {-75, 0, 0}},
                {.limb = "Cape", .angles = {55, 0, 0}, .swing = {10, 0, 0}, .rate = 2},
            }};
}

// At 150 degrees the right arm is 30 short of straight up. The forearm adds its own 25 degree
// swing to the 10 it inherits from the arm, so the hand does most of the waving.
AnimationClip Wave() {
    return {"wave", 1.1f,
            {
                {.limb = "Torso", .swing = {0, 0, 2}},
                {.limb = "Head", .angles = {0, 8, 4}},
                {.limb = "ArmL", .angles = {0, 0, -7}},
                {.limb = "ArmR", .angles = {0, 0, 150}, .swing = {0, 0, 10}},
                {.limb = "ForearmR", .angles = {0, 0, 15}, .swing = {0, 0, 25}},
                {.limb = "Cape", .angles = {8, 0, 0}, .swing = {4, 0, 0}},
            }};
}

// Both arms start 20 degrees short of straight up and pump together through mirrored swings. Of
// the legs, the left one alone swings and bends, so the hop lifts one knee.
AnimationClip Victory() {
    return {"victory", 1.3f,
            {
                {.limb = "Hips", .bob = {0, 0.12f, 0}, .bounce = true},
                {.limb = "Head", .angles = {-12, 0, 0}},
                {.limb = "ArmL", .angles = {0, 0, -160}, .swing = {0, 0, -12}, .bounce = true},
                {.limb = "ArmR", .angles = {0, 0, 160}, .swing = {0, 0, 12}, .bounce = true},
                {.limb = "ForearmL", .angles = {0, 0, -10}},
                {.limb = "ForearmR", .angles = {0, 0, 10}},
                {.limb = "LegL", .angles = {0, 0, -4}, .swing = {-12, 0, 0}, .bounce = true},
                {.limb = "LegR", .angles = {0, 0, 4}},
                {.limb = "ShinL", .swing = {25, 0, 0}, .bounce = true},
                {.limb = "Cape", .angles = {18, 0, 0}, .swing = {18, 0, 0}, .bounce = true},
            }};
}

// Seated: hips dropped onto the origin, leaning into the handlebars.
AnimationClip Riding() {
    // The hips move by 0.08 - 0.95 = -0.87 m, from standing height to just above the seat. Angles
    // add up down the joints: the head ends at 30 - 25 = 5 degrees, looking ahead over the bars,
    // and the shins at about -72 + 78 = 6, hanging almost straight down from the raised thighs.
    return {"riding", 0.7f,
            {
                {.limb = "Hips", .offset = {0, kHipAboveSeat - kHipHeight, 0}},
                {.limb = "Torso", .angles = {30, 0, 0}, .swing = {0, 0, 1.5f}},
                {.limb = "Head", .angles = {-25, 0, 0}, .swing = {0, 3, 0}, .rate = 0.5f},
                {.limb = "LegL", .angles = {-72, 0, -10}},
                {.limb = "LegR", .angles = {-72, 0, 10}},
                {.limb = "ShinL", .angles = {78, 0, 0}},
                {.limb = "ShinR", .angles = {78, 0, 0}},
                {.limb = "ArmL", .angles = {-68, 0, -10}},
                {.limb = "ArmR", .angles = {-68, 0, 10}},
                {.limb = "ForearmL", .angles = {-14, 0, 0}},
                {.limb = "ForearmR", .angles = {-14, 0, 0}},
                // The cape lies along the leaning back; its tail streams back in the wind.
                {.limb = "Cape", .angles = {8, 0, 0}, .swing = {3, 0, 0}, .rate = 3},
                {.limb = "CapeTail", .angles = {62, 0, 0}, .swing = {7, 0, 0}, .phase = 0.3f, .rate = 3},
            }};
}

}  // namespace

engine::Animator& AddFigureAnimator(engine::GameObject& figure, FigureAnim anim) {
    auto& animator = figure.AddComponent<engine::Animator>();
    // The clips go in before the blend that names two of them. Elements of a braced list are
    // constant, so each clip is copied out and the copy is moved in.
    for (AnimationClip clip : {Idle(), Walk(), Run(), Wave(), Victory(), Riding()}) animator.AddClip(std::move(clip));
    animator.AddBlend("move", kSpeedParameter, "walk", kWalkSpeed, "run", kRunSpeed);
    // Walk leads to the blend, not to the plain walk clip: at a speed of 1.2 it is all walk, and
    // above 1.4 some run is mixed in. Run plays its own clip whatever the speed.
    const std::pair<FigureAnim, const char*> table[] = {
        {FigureAnim::Idle, "idle"},   {FigureAnim::Walk, "move"},       {FigureAnim::Run, "run"},
        {FigureAnim::Wave, "wave"},   {FigureAnim::Victory, "victory"}, {FigureAnim::Riding, "riding"},
    };
    for (const auto& [value, state] : table) animator.PlayWhen(kAnimParameter, static_cast<int>(value), state);
    animator.SetInteger(kAnimParameter, static_cast<int>(anim));
    // Comes after the number is set, so the figure takes the chosen pose at once and is not seen
    // standing with its limbs straight.
    animator.PoseNow();
    return animator;
}

}  // namespace game::art
