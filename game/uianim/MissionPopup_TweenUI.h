// The entrance of the mission popup of the gameplay scene: plays once, when the popup is created.
// The scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class MissionPopup_TweenUI : public PageEntranceOf<MissionPopup_TweenUI> {
public:
    MissionPopup_TweenUI();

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
