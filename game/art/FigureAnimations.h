// The clips every figure shares, and the table that picks them: the integer "anim" chooses the
// clip; while walking, the float "speed" (metres per second) blends the walk into a run.
#pragma once

#include "engine/GameObject.h"
#include "engine/scene3d/Animator.h"

namespace game::art {

enum class FigureAnim { Idle = 0, Walk = 1, Run = 2, Wave = 3, Victory = 4, Riding = 5 };

inline constexpr const char* kAnimParameter = "anim";
inline constexpr const char* kSpeedParameter = "speed";
inline constexpr float kWalkSpeed = 1.4f;  // "speed" at or below which a walk is all walk
inline constexpr float kRunSpeed = 4.0f;   // and at or above which it is all run

// Adds an Animator with the figure clips to a figure built on BuildBody, playing `anim`.
// In the riding pose the figure sits with its hips on its origin (the seat), knees forward,
// feet on pegs about 0.5 m below the seat and hands about 0.7 m ahead of it.
engine::Animator& AddFigureAnimator(engine::GameObject& figure, FigureAnim anim);

}  // namespace game::art
