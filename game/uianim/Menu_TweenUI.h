// The entrance of the main menu: replays at every enable; sides at ±4000. The scheme is
// PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class Menu_TweenUI : public ListedEntrance<Menu_TweenUI> {
public:
    Menu_TweenUI();
};

}  // namespace game
