// The entrance of the pre-fail popup of the gameplay scene: plays once, half a second after the
// popup is created. The scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class PreLF_TweenUI : public ListedEntrance<PreLF_TweenUI> {
public:
    PreLF_TweenUI();
};

}  // namespace game
