// The entrance of the pause panel: plays once, when the panel is created; every scaled element
// grows at the same moment. The scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class Pause_TweenUI : public ListedEntrance<Pause_TweenUI> {
public:
    Pause_TweenUI();
};

}  // namespace game
