// The entrance of level selection: replays at every enable; its elements grow on a spring. The
// scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class LevelSelection_TweenUI : public ListedEntrance<LevelSelection_TweenUI, EntranceArrays> {
public:
    LevelSelection_TweenUI();
};

}  // namespace game
