// The entrance of the user-agreement page: replays at every enable; sides at ±4000. The scheme is
// PageEntrance's.
#pragma once

#include "uianim/PageEntrance.h"

namespace game {

class UserAgreement_TweenUI : public ListedEntrance<UserAgreement_TweenUI> {
public:
    UserAgreement_TweenUI();
};

}  // namespace game
