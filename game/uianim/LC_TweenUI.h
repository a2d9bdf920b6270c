// The entrance of the level-complete page: plays once, when the page is created; its alpha entries
// turn opaque and its left group comes in at once. The scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class LC_TweenUI : public PageEntranceOf<LC_TweenUI> {
public:
    LC_TweenUI();

    ObjectList AlphaObjs;          // images whose alpha the entrance sets
    ObjectList ScaleObj;           // grow from zero scale
    ObjectList MoveObj;            // come in from world y = 1000
    ObjectList MoveObj_FromDown;   // come in from world y = -1000
    ObjectList MoveObj_FromRight;  // come in from the right
    ObjectList MoveObj_FromLeft;   // come in from the left

protected:
    EntranceGroups Groups() override;
};

}  // namespace game
