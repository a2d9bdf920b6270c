// The entrance of the pause panel: plays once, when the panel is created; every scaled element
// grows at the same moment. The scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class Pause_TweenUI : public PageEntranceOf<Pause_TweenUI> {
public:
    Pause_TweenUI();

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
