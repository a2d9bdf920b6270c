// The six superhero riders, built from shapes on the shared figure body: Blaze (red and gold,
// cape), Volt (blue and yellow, lightning stripes), Frost (white and ice blue), Viper (green and
// black), Nova (purple and silver, star emblem) and Titan (orange, armoured).
//
// A rider stands on its origin facing +z and carries an Animator with the figure clips
// (FigureAnimations.h). Built in the riding pose, its origin is the seat: parent it to a bike's
// "RiderSeat" at the local origin.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "art/FigureAnimations.h"

namespace game::art {

inline constexpr int kRiderCount = 6;

// "Blaze" ... "Titan"; "" outside 0..5.
const char* RiderName(int riderIndex);

// An index outside 0..5 builds rider 0 (and logs a warning), so a bad stored index still shows a rider.
engine::GameObject& BuildRider(engine::Scene& scene, int riderIndex, FigureAnim anim = FigureAnim::Idle);
engine::GameObject& BuildRider(engine::GameObject& parent, int riderIndex, FigureAnim anim = FigureAnim::Riding);

}  // namespace game::art
