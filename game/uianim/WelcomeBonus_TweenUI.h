// The entrance of the welcome-bonus popup: replays at every enable; sides at ±4000. The scheme is
// PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class WelcomeBonus_TweenUI : public PageEntranceOf<WelcomeBonus_TweenUI> {
public:
    WelcomeBonus_TweenUI();

    ObjectList ScaleObj;           // grow from zero scale
    ObjectList MoveObj;            // come in from world y = 1000
    ObjectList MoveObj_FromDown;   // come in from world y = -1000
    ObjectList MoveObj_FromRight;  // come in from the right
    ObjectList MoveObj_FromLeft;   // come in from the left
    ObjectList AlphaObjs;          // images whose alpha the entrance sets

protected:
    EntranceGroups Groups() override;
};

}  // namespace game
