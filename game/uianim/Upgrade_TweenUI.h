// The entrance of the vehicle garage: plays once, when the garage is created. The scheme is
// PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class Upgrade_TweenUI : public ListedEntrance<Upgrade_TweenUI> {
public:
    Upgrade_TweenUI();
};

}  // namespace game
