// The entrance of the level-fail page: plays once, when the page is created; its scaled elements
// follow their own delay _scaledelay. The scheme is PageEntrance's, the numbers are its row of PageEntrances.
#pragma once

#include "uianim/PageEntrances.h"

namespace game {

class LF_TweenUI : public ListedEntrance<LF_TweenUI> {
public:
    LF_TweenUI();

    float _scaledelay = 0;  // delay of the scaled elements, set in the scene; grows by 0.13 s per scaled element and is never reset

protected:
    EntranceGroups Groups() override;
};

}  // namespace game
