// Townspeople for the free-roam themes and the random crowd member: everyday clothes in a
// handful of variants (shirt and trouser colours, skin, hair or a hat), on the shared figure
// body with the figure clips, standing on their origin and facing +z.
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "art/FigureAnimations.h"

namespace game::art {

inline constexpr int kCrowdVariants = 6;

// Any variant number is taken modulo kCrowdVariants, so a running count can pick them.
engine::GameObject& BuildTownsperson(engine::Scene& scene, int variant, FigureAnim anim = FigureAnim::Walk);
engine::GameObject& BuildTownsperson(engine::GameObject& parent, int variant, FigureAnim anim = FigureAnim::Walk);

}  // namespace game::art
