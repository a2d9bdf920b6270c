// The entrance of the welcome-bonus popup: replays at every enable; sides at ±4000. The scheme is
// PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class WelcomeBonus_TweenUI : public ListedEntrance<WelcomeBonus_TweenUI> {
public:
    WelcomeBonus_TweenUI();
};

}  // namespace game
