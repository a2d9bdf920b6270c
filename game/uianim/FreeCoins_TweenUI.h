// The entrance of the free-coins popup: plays once, half a second after the popup is created; the
// alpha entries delay what follows the dropping group. The scheme is PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class FreeCoins_TweenUI : public ListedEntrance<FreeCoins_TweenUI> {
public:
    FreeCoins_TweenUI();
};

}  // namespace game
