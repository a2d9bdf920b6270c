// The entrance of level selection: replays at every enable; its elements grow on a spring. The
// scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class LevelSelection_TweenUI : public PageEntranceOf<LevelSelection_TweenUI> {
public:
    LevelSelection_TweenUI();

    ObjectList ScaleObj;           // grow from zero scale
    ObjectList MoveObj;            // come in from world y = 1000
    ObjectList MoveObj_FromDown;   // come in from world y = -1000
    ObjectList MoveObj_FromRight;  // come in from the right
    ObjectList MoveObj_FromLeft;   // come in from the left

protected:
    EntranceGroups Groups() override;
};

}  // namespace game
