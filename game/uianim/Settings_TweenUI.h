// The entrance of the settings page: replays at every enable, its running delay kept in _delay. The
// scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class Settings_TweenUI : public PageEntranceOf<Settings_TweenUI> {
public:
    Settings_TweenUI();

    ObjectList ScaleObj;           // grow from zero scale
    ObjectList MoveObj;            // come in from world y = 1000
    ObjectList MoveObj_FromDown;   // come in from world y = -1000
    ObjectList MoveObj_FromRight;  // come in from the right
    ObjectList MoveObj_FromLeft;   // come in from the left
    ObjectList AlphaObjs;          // images whose alpha the entrance sets
    float _delay = 0.15f;  // the running delay; the start step sets it to 0.25 s

protected:
    EntranceGroups Groups() override;
};

}  // namespace game
