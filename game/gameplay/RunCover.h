// Whether something covers a running level or free-roam run, so the player cannot see it: the
// pause panel, the featured-game panel or another of the configuration's popups, the more-games
// panel, or a full-screen ad. The run's clocks (the level clock, the free-roam clock and the
// second-chance bar) stand still while it is covered.
#pragma once

namespace game {

class InGameManager;

bool RunCovered(const InGameManager& run);

}  // namespace game
