// The entrance of mode selection: replays at every enable; its elements grow on a spring. The
// scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class ModeSelection_TweenUI : public PageEntranceOf<ModeSelection_TweenUI> {
public:
    ModeSelection_TweenUI();

    ObjectList ScaleObj;           // grow from zero scale
    ObjectList MoveObj;            // come in from world y = 1000
    ObjectList MoveObj_FromDown;   // come in from world y = -1000
    ObjectList MoveObj_FromRight;  // come in from the right
    ObjectList MoveObj_FromLeft;   // come in from the left

protected:
    EntranceGroups Groups() override;
};

}  // namespace game
