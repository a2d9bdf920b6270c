// The entrance of the level-fail page: plays once, when the page is created; its scaled elements
// follow their own delay _scaledelay. The scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class LF_TweenUI : public PageEntranceOf<LF_TweenUI> {
public:
    LF_TweenUI();

    ObjectList ScaleObj;           // grow from zero scale
    ObjectList MoveObj;            // come in from world y = 1000
    ObjectList MoveObj_FromDown;   // come in from world y = -1000
    ObjectList MoveObj_FromRight;  // come in from the right
    ObjectList MoveObj_FromLeft;   // come in from the left
    ObjectList AlphaObjs;          // images whose alpha the entrance sets
    float _scaledelay = 0;  // delay of the scaled elements, set in the scene; grows by 0.13 s per scaled element and is never reset

protected:
    EntranceGroups Groups() override;
};

}  // namespace game
