// The best times on the pages: a level card's badge (the best time on the medal's colour) and
// the level-complete page's card of times (pages/RunTimesCard.h fills it in).
#pragma once

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace game::scenes {

// Medal colours, shared by the badge and the card.
engine::Color MedalColor(int medal);  // replay::Medal as a number: 0 none .. 3 gold

// The best time of `level`, top right on its card; nothing before the level is first finished.
void MakeBestBadge(engine::GameObject& card, int level);

// In a ghost race, how many shared ghosts wait on `level` (`shared` of them; up to the three
// raced), top right on its card; nothing when none do.
void MakeGhostCountBadge(engine::GameObject& card, int level, int shared);

// The card of times in the page's top left corner, above the side buttons.
void MakeRunTimesCard(engine::GameObject& canvas);

}  // namespace game::scenes
