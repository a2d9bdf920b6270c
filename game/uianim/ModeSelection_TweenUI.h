// The entrance of mode selection: replays at every enable; its elements grow on a spring. The
// scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class ModeSelection_TweenUI : public ListedEntrance<ModeSelection_TweenUI, EntranceArrays> {
public:
    ModeSelection_TweenUI();
};

}  // namespace game
