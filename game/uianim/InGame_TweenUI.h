// The entrance of the gameplay screen: plays once, half a second after the screen is created;
// disabling it does not hide the screen. The scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class InGame_TweenUI : public ListedEntrance<InGame_TweenUI, EntranceArrays> {
public:
    InGame_TweenUI();
};

}  // namespace game
