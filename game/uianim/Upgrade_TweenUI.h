// The entrance of the vehicle garage: plays once, when the garage is created. The scheme is
// PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class Upgrade_TweenUI : public PageEntranceOf<Upgrade_TweenUI> {
public:
    Upgrade_TweenUI();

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
