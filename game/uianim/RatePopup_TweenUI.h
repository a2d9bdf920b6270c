// The entrance of the rate popup: replays at every enable; sides at ±4000. The scheme is
// PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class RatePopup_TweenUI : public ListedEntrance<RatePopup_TweenUI> {
public:
    RatePopup_TweenUI();
};

}  // namespace game
