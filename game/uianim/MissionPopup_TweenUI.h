// The entrance of the mission popup of the gameplay scene: plays once, when the popup is created.
// The scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class MissionPopup_TweenUI : public ListedEntrance<MissionPopup_TweenUI> {
public:
    MissionPopup_TweenUI();
};

}  // namespace game
