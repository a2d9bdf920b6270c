// The entrance of the gameplay screen: plays once, half a second after the screen is created;
// disabling it does not hide the screen. The scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class InGame_TweenUI : public PageEntranceOf<InGame_TweenUI> {
public:
    InGame_TweenUI();

    ObjectList ScaleObj;           // grow from zero scale
    ObjectList MoveObj;            // come in from world y = 1000
    ObjectList MoveObj_FromDown;   // come in from world y = -1000
    ObjectList MoveObj_FromRight;  // come in from the right
    ObjectList MoveObj_FromLeft;   // come in from the left

protected:
    EntranceGroups Groups() override;
};

}  // namespace game
