// The entrance of the free-coins popup: plays once, half a second after the popup is created; the
// alpha entries delay what follows the dropping group. The scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class FreeCoins_TweenUI : public PageEntranceOf<FreeCoins_TweenUI> {
public:
    FreeCoins_TweenUI();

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
